/*
 * Takes solution k of the last multiple solve as the basic solution, stored by basic position: B1
 * values first, then B2 slacks.
 */
#include "kern.h"

void basiswerte_uebernehmen(simplexarbeit* a, koeffizient** U, dimension d,
                            int32_t k)
{
    const int32_t dimB1 = a->dimB1;
    for (int32_t l = 0; l < dimB1; l++) {
        a->xbZB1[l] = a->lsZ[k][l];
        a->xbNB1[l] = a->lsN[k][l];
        a->xbZ[l] = a->lsZ[k][l];
        a->xbN[l] = a->lsN[k][l];
    }
    // Needs the B1 values copied above; -1 stands for the right side b instead of a column.
    schlupfwerte(a, U, d, -1);
    for (int32_t p = 0; p < a->dimB2; p++) {
        a->xbZ[dimB1 + p] = a->xbZB2[p];
        a->xbN[dimB1 + p] = a->xbNB2[p];
    }
}
