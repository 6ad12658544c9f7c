#include "kern.h"

void darstellung_uebernehmen(simplexarbeit* a, koeffizient** U, dimension d,
                             int32_t k, int32_t j)
{
    for (int32_t l = 0; l < a->dimB1; l++) {
        a->xbZB1[l] = a->lsZ[k][l];
        a->xbNB1[l] = a->lsN[k][l];
    }
    schlupfwerte(a, U, d, j);
}
