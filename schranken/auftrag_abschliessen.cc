#include "schranken.h"

#include <cstdio>
#include <cstring>

struct abschluss {
    char vergleich[2 * AUFTRAG_TEXTLAENGE + 64];
    char ergebnis[2 * AUFTRAG_TEXTLAENGE + 64];
};

static int mache_zeile_ersetzen(const char* zeile, char* ersatz, size_t platz, void* daten)
{
    const abschluss* s = (const abschluss*)daten;
    if (strcmp(zeile, s->vergleich) != 0) return 0;
    snprintf(ersatz, platz, "%s", s->ergebnis);
    return 1;
}

// Only the first line that is this job's claimed line changes; a job file in
// which no such line is left stays as it is.
int auftrag_abschliessen(const char* pfad, const auftrag* a, int fertig)
{
    abschluss s;
    const char* code = auftragsarten[a->art].code;
    snprintf(s.vergleich, sizeof s.vergleich, "(mache %s %s)\n", a->mtext, code);
    snprintf(s.ergebnis, sizeof s.ergebnis,
             fertig ? "fertig %s %s\n" : "nicht geloest %s %s\n", a->mtext, code);
    return auftragsdatei_umschreiben(pfad, mache_zeile_ersetzen, &s) >= 0;
}
