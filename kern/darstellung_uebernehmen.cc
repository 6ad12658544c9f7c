/*
 * Loads solution k of the last multiple solve as the representation of column j in the current
 * basis, for either number type.
 */
#include "simplex_intern.h"

template <class T>
void darstellung_uebernehmen(simplexarbeit* a, koeffizient** U, dimension d,
                             int32_t k, int32_t j)
{
    simplexzahlen<T>& z = zahlen<T>(a);
    for (int32_t l = 0; l < a->dimB1; l++) {
        z.xbZB1[l] = z.lsZ[k][l];
        z.xbNB1[l] = z.lsN[k][l];
    }
    // j must be the column that solution k was solved for, or the slack values would mix two
    // columns.
    schlupfwerte<T>(a, U, d, j);
}

template void darstellung_uebernehmen<cl_I>(simplexarbeit*, koeffizient**,
                                            dimension, int32_t, int32_t);
template void darstellung_uebernehmen<maschinenzahl>(simplexarbeit*, koeffizient**,
                                                     dimension, int32_t, int32_t);
