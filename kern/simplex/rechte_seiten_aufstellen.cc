#include "simplex_intern.h"

// Right side k, row by row of the basis system: for the basic solution
// (spalten[k] = -1) b on the equations and 0 on the tight rows; for a
// structural column j its entries in G and in the tight rows; for a slack
// column t 1 on its own tight row and 0 elsewhere.
template <class T>
void rechte_seiten_aufstellen(simplexarbeit* a, koeffizient** U, dimension d,
                              koeffizient** G, const koeffizient* b,
                              dimension dimG, const int32_t* spalten,
                              int32_t anzahl)
{
    ZUSICHERUNG_ARBEIT(a, anzahl <= a->kapRechts);
    simplexzahlen<T>& z = zahlen<T>(a);
    for (int32_t e = 0; e < dimG.zeilen; e++)
        for (int32_t k = 0; k < anzahl; k++) {
            const int32_t j = spalten[k];
            z.rsZ[k][e] = T(j < 0 ? b[e] : j < d.spalten ? G[e][j] : 0);
            z.rsN[k][e] = 1;
        }
    for (int32_t i = 0; i < a->dimN2; i++) {
        const koeffizient* zeile = U[a->N2[i] - d.spalten];
        const int32_t e = dimG.zeilen + i;
        for (int32_t k = 0; k < anzahl; k++) {
            const int32_t j = spalten[k];
            z.rsZ[k][e] = T(j < 0 ? 0 : j < d.spalten ? zeile[j] : (a->N2[i] == j ? 1 : 0));
            z.rsN[k][e] = 1;
        }
    }
}

template void rechte_seiten_aufstellen<cl_I>(simplexarbeit*, koeffizient**, dimension,
                                             koeffizient**, const koeffizient*,
                                             dimension, const int32_t*, int32_t);
template void rechte_seiten_aufstellen<maschinenzahl>(simplexarbeit*, koeffizient**,
                                                      dimension, koeffizient**,
                                                      const koeffizient*, dimension,
                                                      const int32_t*, int32_t);
