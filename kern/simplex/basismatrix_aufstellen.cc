/*
 * Fills GB1Z and GB1N from the current lists B1 and N2, so it has to run again after an exchange
 * before the system is eliminated. dualwerte_zerlegt and the dual ratio test count on this row
 * order: entry dimG.zeilen + i of a transposed solution belongs to the slack N2[i].
 */
#include "simplex_intern.h"

// The basis system over the B1 columns: the equations first, then the tight
// rows in N2 order, every entry with denominator 1.
template <class T>
void basismatrix_aufstellen(simplexarbeit* a, koeffizient** U, dimension d,
                            koeffizient** G, dimension dimG)
{
    simplexzahlen<T>& z = zahlen<T>(a);
    const int32_t dimB1 = a->dimB1;
    for (int32_t e = 0; e < dimG.zeilen; e++)
        for (int32_t l = 0; l < dimB1; l++) {
            z.GB1Z[e][l] = T(G[e][a->B1[l]]);
            z.GB1N[e][l] = 1;
        }
    for (int32_t i = 0; i < a->dimN2; i++) {
        // Slack columns are numbered after the structural ones: with d.spalten = 5, the N2 entry 7
        // means row 2 of U.
        const koeffizient* zeile = U[a->N2[i] - d.spalten];
        const int32_t e = dimG.zeilen + i;
        for (int32_t l = 0; l < dimB1; l++) {
            z.GB1Z[e][l] = T(zeile[a->B1[l]]);
            z.GB1N[e][l] = 1;
        }
    }
}

template void basismatrix_aufstellen<cl_I>(simplexarbeit*, koeffizient**, dimension,
                                           koeffizient**, dimension);
template void basismatrix_aufstellen<maschinenzahl>(simplexarbeit*, koeffizient**,
                                                    dimension, koeffizient**,
                                                    dimension);
