#include "schranken.h"

#include <string>

struct abschluss {
    std::string vergleich;
    std::string ergebnis;
};

static int mache_zeile_ersetzen(const std::string& zeile, std::string* ersatz, void* daten)
{
    const abschluss* s = (const abschluss*)daten;
    if (zeile != s->vergleich) return 0;
    *ersatz = s->ergebnis;
    return 1;
}

// Only the first line that is this job's claimed line, byte for byte,
// changes; a job file in which no such line is left stays as it is.
int auftrag_abschliessen(const char* pfad, const auftrag* a, int ausgang)
{
    const std::string code = auftragsarten[a->art].code;
    abschluss s;
    s.vergleich = "(mache " + a->mtext + " " + code + ")\n";
    if (ausgang == AUFTRAG_OFFEN)
        s.ergebnis = code + " " + a->mtext + "\n";
    else
        s.ergebnis = (ausgang ? "fertig " : "nicht geloest ") + a->mtext + " " + code + "\n";
    return auftragsdatei_umschreiben(pfad, mache_zeile_ersetzen, &s);
}
