#include "schranken.h"

#include <cstdio>

// Body of the flott drivers: one phase of the sicher driver of the family,
// with every step limit at 50000 and the shortcut after direction 0.
int schranken_flott(int m, int vollstaendig, int maximieren, const char* const banner[3],
                    const char* quelle, unsigned zeile)
{
    schnellzustand s;
    if (!schnellzustand_anlegen(&s, m, vollstaendig, banner, quelle, zeile)) return 0;

    richtungsparameter p;
    p.maximieren = maximieren;
    p.regel = !vollstaendig ? ZUSATZ_TEILERREGEL
                            : (maximieren ? ZUSATZ_PRIMREGEL : ZUSATZ_KEINE);
    p.hilfsgrenze = 50000;
    p.simplexgrenze = 50000;
    p.dualgrenze = 50000;
    p.neustartgrenze = 52;
    if (maximieren) {
        s.maximumZ = 0;
        s.maximumN = 1;
        s.keine_startecke = 0;
    }
    phase_durchlaufen(&s, &p, 1);
    int ergebnis = ERGEBNIS_ABGEBROCHEN;
    if (abbruch_signal == 0) ergebnis = phase_ausgeben(&s, maximieren) ? 1 : ERGEBNIS_NICHT_GESCHRIEBEN;

    schnellzustand_freigeben(&s);
    printf("Ende: Programmzeit = %0.3f\n\n", programmzeit());
    return ergebnis;
}
