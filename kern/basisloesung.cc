#include "kern.h"

// Builds the basis system with the right side (b; 0) and solves it: the values
// of the basic structural columns. The basic slack of row r takes the value
// -U[r] . x_B1. Both go into xbZ/xbN by basic position.
void basisloesung(simplexarbeit* a, koeffizient** U, dimension d,
                  koeffizient** G, const koeffizient* b, dimension dimG)
{
    const int32_t dimB1 = a->dimB1;
    for (int32_t e = 0; e < dimG.zeilen; e++) {
        for (int32_t l = 0; l < dimB1; l++) {
            a->GB1Z[e][l] = (long)G[e][a->B1[l]];
            a->GB1N[e][l] = 1;
        }
        a->bB1Z[e] = (long)b[e];
        a->bB1N[e] = 1;
    }
    for (int32_t i = 0; i < a->dimN2; i++) {
        const koeffizient* zeile = U[a->N2[i] - d.spalten];
        const int32_t e = dimG.zeilen + i;
        for (int32_t l = 0; l < dimB1; l++) {
            a->GB1Z[e][l] = (long)zeile[a->B1[l]];
            a->GB1N[e][l] = 1;
        }
        a->bB1Z[e] = 0;
        a->bB1N[e] = 1;
    }
    loeselinearesgleichungssystem(a->GB1Z, a->GB1N, {dimB1, dimB1}, a->bB1Z,
                                  a->bB1N, a->xbZB1, a->xbNB1);
    for (int32_t l = 0; l < dimB1; l++) {
        a->xbZ[l] = a->xbZB1[l];
        a->xbN[l] = a->xbNB1[l];
    }
    schlupfwerte(a, U, d, -1);
    for (int32_t k = 0; k < a->dimB2; k++) {
        a->xbZ[dimB1 + k] = a->xbZB2[k];
        a->xbN[dimB1 + k] = a->xbNB2[k];
    }
}
