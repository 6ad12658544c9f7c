#include "kern.h"

// Representation alpha of column j in the current basis: alpha_p is the amount
// by which the basic variable at position p falls when column j rises by one.
// The B1 part solves the basis system with column j as right side; the B2
// part follows from the rows of the basic slacks.
void spaltendarstellung(simplexarbeit* a, koeffizient** U, dimension d,
                        koeffizient** G, dimension dimG, int32_t j)
{
    const int32_t dimB1 = a->dimB1;
    const bool struktur = j < d.spalten;
    for (int32_t e = 0; e < dimG.zeilen; e++) {
        for (int32_t l = 0; l < dimB1; l++) {
            a->GB1Z[e][l] = (long)G[e][a->B1[l]];
            a->GB1N[e][l] = 1;
        }
        a->bB1Z[e] = struktur ? (long)G[e][j] : 0L;
        a->bB1N[e] = 1;
    }
    for (int32_t i = 0; i < a->dimN2; i++) {
        const koeffizient* zeile = U[a->N2[i] - d.spalten];
        const int32_t e = dimG.zeilen + i;
        for (int32_t l = 0; l < dimB1; l++) {
            a->GB1Z[e][l] = (long)zeile[a->B1[l]];
            a->GB1N[e][l] = 1;
        }
        a->bB1Z[e] = struktur ? (long)zeile[j] : (a->N2[i] == j ? 1L : 0L);
        a->bB1N[e] = 1;
    }
    loeselinearesgleichungssystem(a->GB1Z, a->GB1N, {dimB1, dimB1}, a->bB1Z,
                                  a->bB1N, a->xbZB1, a->xbNB1);
    schlupfwerte(a, U, d, j);
}
