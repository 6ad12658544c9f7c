#include "schranken.h"

#include <cstdio>

// Body of the schnell and sicher drivers: the minimum phase and the maximum
// phase of one weight family, each with its own output. They differ only in
// the most rows that one restart of a direction adds (0: no limit).
int schranken_schnell_beide_phasen(int m, int vollstaendig, int32_t neustartgrenze,
                                   const char* quelle, unsigned zeile)
{
    schnellzustand s;
    if (!schnellzustand_anlegen(&s, m, vollstaendig, NULL, quelle, zeile)) return 0;

    richtungsparameter p;
    p.maximieren = 0;
    p.regel = vollstaendig ? ZUSATZ_KEINE : ZUSATZ_TEILERREGEL;
    p.hilfsgrenze = 30000;
    p.simplexgrenze = 20000;
    p.dualgrenze = 2000;
    p.neustartgrenze = neustartgrenze;
    auto beenden = [&](int ergebnis) {
        schnellzustand_freigeben(&s);
        printf("Ende: Programmzeit = %0.3f\n\n", programmzeit());
        return ergebnis;
    };
    phase_durchlaufen(&s, &p, 0);
    if (abbruch_signal != 0) return beenden(ERGEBNIS_ABGEBROCHEN);
    int geschrieben = phase_ausgeben(&s, 0);

    s.maximumZ = 0;
    s.maximumN = 1;
    s.keine_startecke = 0;
    p.maximieren = 1;
    p.regel = vollstaendig ? ZUSATZ_PRIMREGEL : ZUSATZ_TEILERREGEL;
    phase_durchlaufen(&s, &p, 0);
    if (abbruch_signal != 0) return beenden(ERGEBNIS_ABGEBROCHEN);
    if (!phase_ausgeben(&s, 1)) geschrieben = 0;
    return beenden(geschrieben ? 1 : ERGEBNIS_NICHT_GESCHRIEBEN);
}
