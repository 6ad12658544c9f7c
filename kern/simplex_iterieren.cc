#include "kern.h"

#include <cstdio>

// Revised primal simplex with Bland's rule on the work state a, whose basis
// must be primal feasible. Each iteration solves the dual system, prices the
// non-basic columns (structural columns first, slacks only when no structural
// column improves; the smallest improving column number enters), solves for
// the basic values and, when a column enters, its representation. The step
// limit is tested before every iteration. Ends with the closing line.
int simplex_iterieren(simplexarbeit* a, const koeffizient* c, koeffizient** U,
                      dimension d, koeffizient** G, const koeffizient* b,
                      dimension dimG, int32_t* basis, cl_I* xZ, cl_I* xN,
                      int32_t* schritte, int32_t maxschritte)
{
    int ergebnis = -1;
    cl_I zZ, zN;
    while (ergebnis < 0 && *schritte < maxschritte) {
        dualwerte(a, c, U, d, G, dimG);

        int32_t eintritt = -1, eintrittSpalte = 0;
        for (int32_t e = 0; e < a->dimN1; e++) {
            const int32_t j = a->N1[e];
            if (eintritt >= 0 && j > eintrittSpalte) continue;
            spaltenpreis(a, U, d, G, dimG, j, &zZ, &zN);
            if (zZ < cl_I(c[j]) * zN) {
                eintritt = e;
                eintrittSpalte = j;
            }
        }
        if (eintritt < 0) {
            for (int32_t f = 0; f < a->dimN2; f++) {
                const int32_t t = a->N2[f];
                if (!cln::minusp(a->yZ[t - d.spalten])) continue;
                if (eintritt < 0 || t < eintrittSpalte) {
                    eintritt = a->dimN1 + f;
                    eintrittSpalte = t;
                }
            }
        }

        const int32_t dimB1 = a->dimB1, dimN2 = a->dimN2;
        const dimension dimGB1 = {dimB1, dimB1};
        ZUSICHERUNG_ARBEIT(a, dimG.zeilen <= dimB1);
        ZUSICHERUNG_ARBEIT(a, dimN2 <= (dimGB1.zeilen - dimG.zeilen));
        // The basic solution and the representation of the entering column
        // share the basis system and are solved together.
        const int32_t rechts[2] = {-1, eintrittSpalte};
        basissystem_mehrfach(a, U, d, G, b, dimG, rechts, eintritt < 0 ? 1 : 2);
        basiswerte_uebernehmen(a, U, d, 0);

        if (eintritt < 0) {
            ergebnis = 0;
            basis_zurueckschreiben(a, d, basis, xZ, xN);
            break;
        }
        darstellung_uebernehmen(a, U, d, 1, eintrittSpalte);
        const int32_t p = quotiententest(a, d, false, 0, 0);
        if (p < 0) {
            ergebnis = 1;
            break;
        }
        basisaustausch(a, eintritt, p);
        austausch_melden(schritte);
    }
    if (*schritte < maxschritte) {
        printf("%d\n", *schritte);
    } else {
        printf("%d - Abbruch.\n", *schritte);
        ergebnis = 2;
    }
    return ergebnis;
}
