#include "schranken.h"

#include <algorithm>
#include <string>

struct uebernahme {
    auftrag* a;
    const std::vector<std::string>* gesperrt;
};

// The first line that is an open job line of a directory that is not locked
// out becomes the claimed line of its code, "(mache %d <code>)\n"; whatever
// followed the number is dropped.
static int offene_zeile_ersetzen(const std::string& zeile, std::string* ersatz, void* daten)
{
    const uebernahme* u = (const uebernahme*)daten;
    auftrag* a = u->a;
    if (!auftragszeile_lesen(zeile.c_str(), a)) return 0;
    const std::string verzeichnis = auftragsarten[a->art].verzeichnis;
    if (u->gesperrt != NULL &&
        std::find(u->gesperrt->begin(), u->gesperrt->end(), verzeichnis) != u->gesperrt->end())
        return 0;
    *ersatz = "(mache " + a->mtext + " " + auftragsarten[a->art].code + ")\n";
    return 1;
}

int auftrag_uebernehmen(const char* pfad, auftrag* a, const std::vector<std::string>* gesperrt)
{
    uebernahme u = {a, gesperrt};
    return auftragsdatei_umschreiben(pfad, offene_zeile_ersetzen, &u);
}
