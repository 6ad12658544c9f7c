#include "schranken.h"

#include <string>

// The first line that is an open job line becomes the claimed line of its
// code, "(mache %d <code>)\n"; whatever followed the number is dropped.
static int offene_zeile_ersetzen(const std::string& zeile, std::string* ersatz, void* daten)
{
    auftrag* a = (auftrag*)daten;
    if (!auftragszeile_lesen(zeile.c_str(), a)) return 0;
    *ersatz = "(mache " + a->mtext + " " + auftragsarten[a->art].code + ")\n";
    return 1;
}

int auftrag_uebernehmen(const char* pfad, auftrag* a)
{
    return auftragsdatei_umschreiben(pfad, offene_zeile_ersetzen, a);
}
