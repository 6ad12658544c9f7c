#include "simplex_intern.h"

// The basis system over the B1 columns: the equations first, then the tight
// rows in N2 order, every entry with denominator 1. Right side of the basic
// solution: b on the equations, 0 on the tight rows; of a structural column j:
// its entries in G and in the tight rows; of a slack column t: 1 on its own
// tight row, 0 elsewhere. All right sides are solved with one elimination.
// Returns whether the basis system is regular.
template <class T>
bool basissystem_mehrfach(simplexarbeit* a, koeffizient** U, dimension d,
                          koeffizient** G, const koeffizient* b, dimension dimG,
                          const int32_t* spalten, int32_t anzahl)
{
    ZUSICHERUNG_ARBEIT(a, anzahl <= a->kapRechts);
    simplexzahlen<T>& z = zahlen<T>(a);
    const int32_t dimB1 = a->dimB1;
    for (int32_t e = 0; e < dimG.zeilen; e++) {
        for (int32_t l = 0; l < dimB1; l++) {
            z.GB1Z[e][l] = T(G[e][a->B1[l]]);
            z.GB1N[e][l] = 1;
        }
        for (int32_t k = 0; k < anzahl; k++) {
            const int32_t j = spalten[k];
            z.rsZ[k][e] = T(j < 0 ? b[e] : j < d.spalten ? G[e][j] : 0);
            z.rsN[k][e] = 1;
        }
    }
    for (int32_t i = 0; i < a->dimN2; i++) {
        const koeffizient* zeile = U[a->N2[i] - d.spalten];
        const int32_t e = dimG.zeilen + i;
        for (int32_t l = 0; l < dimB1; l++) {
            z.GB1Z[e][l] = T(zeile[a->B1[l]]);
            z.GB1N[e][l] = 1;
        }
        for (int32_t k = 0; k < anzahl; k++) {
            const int32_t j = spalten[k];
            z.rsZ[k][e] = T(j < 0 ? 0 : j < d.spalten ? zeile[j] : (a->N2[i] == j ? 1 : 0));
            z.rsN[k][e] = 1;
        }
    }
    return loese_mehrfach<T>(z.GB1Z, z.GB1N, {dimB1, dimB1}, z.rsZ, z.rsN, anzahl,
                      z.lsZ, z.lsN);
}

template bool basissystem_mehrfach<cl_I>(simplexarbeit*, koeffizient**, dimension,
                                         koeffizient**, const koeffizient*,
                                         dimension, const int32_t*, int32_t);
template bool basissystem_mehrfach<maschinenzahl>(simplexarbeit*, koeffizient**,
                                                  dimension, koeffizient**,
                                                  const koeffizient*, dimension,
                                                  const int32_t*, int32_t);
