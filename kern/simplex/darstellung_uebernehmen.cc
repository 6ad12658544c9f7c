/*
 * Makes solution k the current representation of column j, in cl_I only; the basic values in xbZ
 * stay.
 */
#include "simplex_intern.h"

void darstellung_uebernehmen(simplexarbeit* a, koeffizient** U, dimension d,
                             int32_t k, int32_t j)
{
    simplexzahlen<cl_I>& z = a->exakt;
    for (int32_t l = 0; l < a->dimB1; l++) {
        z.xbZB1[l] = z.lsZ[k][l];
        z.xbNB1[l] = z.lsN[k][l];
    }
    schlupfwerte<cl_I>(a, U, d, j);
}
