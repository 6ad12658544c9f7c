#include "simplex_intern.h"

// z_j = sum over the rows of U and G of y times the entry in column j. Only
// tight rows and equations carry a non-zero dual value, so only those rows are
// visited; zero terms are skipped.
template <class T>
void spaltenpreis(simplexarbeit* a, koeffizient** U, dimension d,
                  koeffizient** G, dimension dimG, int32_t j, T* zZ, T* zN)
{
    const simplexzahlen<T>& z = zahlen<T>(a);
    *zZ = 0;
    *zN = 1;
    for (int32_t i = 0; i < a->dimN2; i++) {
        const int32_t k = a->N2[i] - d.spalten;
        const koeffizient u = U[k][j];
        if (u == 0 || zerop(z.yZ[k])) continue;
        summand_addieren(zZ, zN, u, z.yZ[k], z.yN[k]);
    }
    for (int32_t e = 0; e < dimG.zeilen; e++) {
        const koeffizient g = G[e][j];
        const int32_t k = d.zeilen + e;
        if (g == 0 || zerop(z.yZ[k])) continue;
        summand_addieren(zZ, zN, g, z.yZ[k], z.yN[k]);
    }
}

template void spaltenpreis<cl_I>(simplexarbeit*, koeffizient**, dimension,
                                 koeffizient**, dimension, int32_t, cl_I*, cl_I*);
template void spaltenpreis<maschinenzahl>(simplexarbeit*, koeffizient**, dimension,
                                          koeffizient**, dimension, int32_t,
                                          maschinenzahl*, maschinenzahl*);
