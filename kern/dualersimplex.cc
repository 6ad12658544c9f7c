#include "kern.h"

#include <cstdio>
#include <cstdlib>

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
    simplexarbeit_anlegen(&a, U, d, dimG, basis, dimbasis, false, __FILE__, __LINE__);
    // Right sides of one iteration: the basic solution, then every non-basic
    // column (N1, then N2), all solved with one elimination.
    int32_t* rechts =
        (int32_t*)malloc(sizeof(int32_t) * (size_t)(a.kapRechts > 0 ? a.kapRechts : 1));
    ZUSICHERUNG(rechts != NULL);

    int ergebnis = -1;
    cl_I zZ, zN, sZ, sN, qZ, qN, PZ, QN;
    while (ergebnis < 0) {
        const int32_t dimN1 = a.dimN1, dimN = a.dimN1 + a.dimN2;
        rechts[0] = -1;
        for (int32_t e = 0; e < dimN; e++)
            rechts[1 + e] = e < dimN1 ? a.N1[e] : a.N2[e - dimN1];
        basissystem_mehrfach(&a, U, d, G, b, dimG, rechts, 1 + dimN);
        basiswerte_uebernehmen(&a, U, d, 0);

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
        for (int32_t e = 0; e < dimN; e++) {
            const int32_t j = rechts[1 + e];
            const cl_I* alphaZB1 = a.lsZ[1 + e];
            const cl_I* alphaNB1 = a.lsN[1 + e];
            // alpha_r: a B1 entry of the solution, or for the basic slack of
            // row k the value a_kj - U[k] . alpha_B1.
            if (r < a.dimB1) {
                sZ = alphaZB1[r];
                sN = alphaNB1[r];
            } else {
                const koeffizient* zeile = U[a.B2[r - a.dimB1] - d.spalten];
                sZ = 0;
                sN = 1;
                for (int32_t l = 0; l < a.dimB1; l++) {
                    const koeffizient u = zeile[a.B1[l]];
                    if (u == 0 || cln::zerop(alphaZB1[l])) continue;
                    summand_addieren(&sZ, &sN, u, alphaZB1[l], alphaNB1[l]);
                }
                const koeffizient akj = j < d.spalten ? zeile[j] : 0;
                if (akj != 0) {
                    sZ = cl_I(akj) * sN - sZ;
                    kuerze(&sZ, &sN);
                } else {
                    sZ = -sZ;
                }
            }
            if (!cln::minusp(sZ)) continue;

            // delta_j = c_B1 . alpha_B1 - c_j
            zZ = 0;
            zN = 1;
            for (int32_t l = 0; l < a.dimB1; l++) {
                const koeffizient cl = c[a.B1[l]];
                if (cl == 0 || cln::zerop(alphaZB1[l])) continue;
                summand_addieren(&zZ, &zN, cl, alphaZB1[l], alphaNB1[l]);
            }
            if (j < d.spalten && c[j] != 0) {
                zZ = zZ - cl_I(c[j]) * zN;
                kuerze(&zZ, &zN);
            }
            // q_j = delta_j / (-alpha_r), unreduced, with negative denominator.
            qZ = -zZ * sN;
            qN = zN * sZ;

            bool nehmen;
            if (beste < 0) {
                nehmen = true;
            } else {
                const cl_I links = qZ * QN, rechtsProdukt = PZ * qN;
                const bool kleiner = links < rechtsProdukt;
                const bool gleich = links == rechtsProdukt;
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

    free(rechts);
    simplexarbeit_freigeben(&a);
    printf("%d\n", *schritte);
    return ergebnis;
}
