#include "simplex_intern.h"

// Dual values of the current basis: the transposed basis system (one row per
// basic structural column, columns: tight rows in N2 order, then equations)
// with right side c_B1. A row of U whose slack is basic gets the value 0.
template <class T>
void dualwerte(simplexarbeit* a, const koeffizient* c, koeffizient** U,
               dimension d, koeffizient** G, dimension dimG)
{
    simplexzahlen<T>& z = zahlen<T>(a);
    const int32_t dimB1 = a->dimB1, dimN2 = a->dimN2;
    for (int32_t l = 0; l < dimB1; l++) {
        const int32_t j = a->B1[l];
        for (int32_t i = 0; i < dimN2; i++) {
            z.GB1Z[l][i] = T(U[a->N2[i] - d.spalten][j]);
            z.GB1N[l][i] = 1;
        }
        for (int32_t e = 0; e < dimG.zeilen; e++) {
            z.GB1Z[l][dimN2 + e] = T(G[e][j]);
            z.GB1N[l][dimN2 + e] = 1;
        }
        z.bB1Z[l] = T(c[j]);
        z.bB1N[l] = 1;
    }
    zerlegen(z.GB1Z, z.GB1N, {dimB1, dimB1}, &z.basiszerlegung);
    zerlegt_loesen(z.GB1Z, z.GB1N, &z.basiszerlegung, z.bB1Z, z.bB1N, z.yZB1, z.yNB1);
    for (int32_t k = 0; k < d.zeilen + dimG.zeilen; k++) {
        z.yZ[k] = 0;
        z.yN[k] = 1;
    }
    for (int32_t i = 0; i < dimN2; i++) {
        z.yZ[a->N2[i] - d.spalten] = z.yZB1[i];
        z.yN[a->N2[i] - d.spalten] = z.yNB1[i];
    }
    for (int32_t e = 0; e < dimG.zeilen; e++) {
        z.yZ[d.zeilen + e] = z.yZB1[dimN2 + e];
        z.yN[d.zeilen + e] = z.yNB1[dimN2 + e];
    }
}

template void dualwerte<cl_I>(simplexarbeit*, const koeffizient*, koeffizient**,
                              dimension, koeffizient**, dimension);
template void dualwerte<maschinenzahl>(simplexarbeit*, const koeffizient*,
                                       koeffizient**, dimension, koeffizient**,
                                       dimension);
