#include "kern.h"

// Dual values of the current basis: the transposed basis system (one row per
// basic structural column, columns: tight rows in N2 order, then equations)
// with right side c_B1. A row of U whose slack is basic gets the value 0.
void dualwerte(simplexarbeit* a, const koeffizient* c, koeffizient** U,
               dimension d, koeffizient** G, dimension dimG)
{
    const int32_t dimB1 = a->dimB1, dimN2 = a->dimN2;
    for (int32_t l = 0; l < dimB1; l++) {
        const int32_t j = a->B1[l];
        for (int32_t i = 0; i < dimN2; i++) {
            a->GB1Z[l][i] = cl_I(U[a->N2[i] - d.spalten][j]);
            a->GB1N[l][i] = 1;
        }
        for (int32_t e = 0; e < dimG.zeilen; e++) {
            a->GB1Z[l][dimN2 + e] = cl_I(G[e][j]);
            a->GB1N[l][dimN2 + e] = 1;
        }
        a->bB1Z[l] = cl_I(c[j]);
        a->bB1N[l] = 1;
    }
    loeselinearesgleichungssystem(a->GB1Z, a->GB1N, {dimB1, dimN2 + dimG.zeilen},
                                  a->bB1Z, a->bB1N, a->yZB1, a->yNB1);
    for (int32_t k = 0; k < d.zeilen + dimG.zeilen; k++) {
        a->yZ[k] = 0;
        a->yN[k] = 1;
    }
    for (int32_t i = 0; i < dimN2; i++) {
        a->yZ[a->N2[i] - d.spalten] = a->yZB1[i];
        a->yN[a->N2[i] - d.spalten] = a->yNB1[i];
    }
    for (int32_t e = 0; e < dimG.zeilen; e++) {
        a->yZ[d.zeilen + e] = a->yZB1[dimN2 + e];
        a->yN[d.zeilen + e] = a->yNB1[dimN2 + e];
    }
}
