#include "kern.h"

#include <cstdio>

// Dual simplex from a dual feasible basis: while some basic value is negative,
// the negative basic column with the smallest number leaves, and of the
// non-basic columns with a negative entry in its row the one with the smallest
// ratio delta_j / (-alpha_r) enters, ties to the smaller column number.
// 0: the basis is primal feasible, basis and vertex are written back;
// 1: a negative basic variable has no entering column, the constraints have no
// feasible point, and basis, xZ, xN are left as passed.
int dualersimplex(const koeffizient* c, koeffizient** U, dimension d,
                  koeffizient** G, const koeffizient* b, dimension dimG,
                  int32_t* basis, int32_t dimbasis, cl_I* xZ, cl_I* xN,
                  int32_t* schritte)
{
    *schritte = 0;
    simplexarbeit a;
    simplexarbeit_anlegen(&a, d, dimG, basis, dimbasis, false, __FILE__, __LINE__);

    int ergebnis = -1;
    cl_I zZ, zN, qZ, qN, PZ, QN;
    while (ergebnis < 0) {
        basisloesung(&a, U, d, G, b, dimG);

        int32_t r = -1, rSpalte = 0;
        for (int32_t p = 0; p < a.dimB1 + a.dimB2; p++) {
            if (!cln::minusp(a.xbZ[p])) continue;
            const int32_t spalte = p < a.dimB1 ? a.B1[p] : a.B2[p - a.dimB1];
            if (r < 0 || spalte < rSpalte) {
                r = p;
                rSpalte = spalte;
            }
        }
        if (r < 0) {
            ergebnis = 0;
            basis_zurueckschreiben(&a, d, basis, xZ, xN);
            break;
        }

        int32_t beste = -1, besteSpalte = 0;
        const int32_t dimN1 = a.dimN1;
        for (int32_t e = 0; e < dimN1 + a.dimN2; e++) {
            const int32_t j = e < dimN1 ? a.N1[e] : a.N2[e - dimN1];
            spaltendarstellung(&a, U, d, G, dimG, j);
            const cl_I& alphaZ = r < a.dimB1 ? a.xbZB1[r] : a.xbZB2[r - a.dimB1];
            const cl_I& alphaN = r < a.dimB1 ? a.xbNB1[r] : a.xbNB2[r - a.dimB1];
            if (!cln::minusp(alphaZ)) continue;

            // delta_j = c_B1 . alpha_B1 - c_j
            zZ = 0;
            zN = 1;
            for (int32_t l = 0; l < a.dimB1; l++) {
                const koeffizient cl = c[a.B1[l]];
                if (cl == 0 || cln::zerop(a.xbZB1[l])) continue;
                summand_addieren(&zZ, &zN, cl, a.xbZB1[l], a.xbNB1[l]);
            }
            if (j < d.spalten && c[j] != 0) {
                zZ = zZ - cl_I((long)c[j]) * zN;
                kuerze(&zZ, &zN);
            }
            // q_j = delta_j / (-alpha_r), unreduced, with negative denominator.
            qZ = -zZ * alphaN;
            qN = zN * alphaZ;

            bool nehmen;
            if (beste < 0) {
                nehmen = true;
            } else {
                const cl_I links = qZ * QN, rechts = PZ * qN;
                const bool kleiner = links < rechts, gleich = links == rechts;
                if (e >= dimN1 && beste < dimN1)
                    nehmen = kleiner;
                else
                    nehmen = kleiner || (gleich && j < besteSpalte);
            }
            if (nehmen) {
                beste = e;
                besteSpalte = j;
                PZ = qZ;
                QN = qN;
            }
        }
        if (beste < 0) {
            ergebnis = 1;
            break;
        }
        basisaustausch(&a, beste, r);
        austausch_melden(schritte);
    }

    simplexarbeit_freigeben(&a);
    printf("%d\n", *schritte);
    return ergebnis;
}
