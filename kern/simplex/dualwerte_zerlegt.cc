#include "simplex_intern.h"

// The dual system is the transposed basis system with its rows in another
// order (tight rows before equations), so its solution is that of the
// transposed system, solved with basiszerlegung and right side c_B1.
template <class T>
void dualwerte_zerlegt(simplexarbeit* a, const koeffizient* c, dimension d,
                       dimension dimG)
{
    simplexzahlen<T>& z = zahlen<T>(a);
    const int32_t dimB1 = a->dimB1;
    for (int32_t l = 0; l < dimB1; l++) {
        z.bB1Z[l] = T(c[a->B1[l]]);
        z.bB1N[l] = 1;
    }
    // yZB1 by row of the basis system: equations, then tight rows.
    zerlegt_transponiert_loesen(z.GB1Z, z.GB1N, &z.basiszerlegung, z.bB1Z, z.bB1N,
                                z.yZB1, z.yNB1);
    for (int32_t k = 0; k < d.zeilen + dimG.zeilen; k++) {
        z.yZ[k] = 0;
        z.yN[k] = 1;
    }
    for (int32_t e = 0; e < dimG.zeilen; e++) {
        z.yZ[d.zeilen + e] = z.yZB1[e];
        z.yN[d.zeilen + e] = z.yNB1[e];
    }
    for (int32_t i = 0; i < a->dimN2; i++) {
        z.yZ[a->N2[i] - d.spalten] = z.yZB1[dimG.zeilen + i];
        z.yN[a->N2[i] - d.spalten] = z.yNB1[dimG.zeilen + i];
    }
}

template void dualwerte_zerlegt<cl_I>(simplexarbeit*, const koeffizient*, dimension,
                                      dimension);
template void dualwerte_zerlegt<maschinenzahl>(simplexarbeit*, const koeffizient*,
                                               dimension, dimension);
