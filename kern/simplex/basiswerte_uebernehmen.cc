/*
 * Turns solution k of basissystem_mehrfach into the current basic values, B1 positions first and
 * then B2, and rebuilds the list and the counts that depend on the slack values.
 */
#include "simplex_intern.h"

template <class T>
void basiswerte_uebernehmen(simplexarbeit* a, koeffizient** U, dimension d,
                            int32_t k)
{
    simplexzahlen<T>& z = zahlen<T>(a);
    const int32_t dimB1 = a->dimB1;
    for (int32_t l = 0; l < dimB1; l++) {
        // xbZB1 is what schlupfwerte reads below, while xbZ keeps the values by basic position.
        z.xbZB1[l] = z.lsZ[k][l];
        z.xbNB1[l] = z.lsN[k][l];
        z.xbZ[l] = z.lsZ[k][l];
        z.xbN[l] = z.lsN[k][l];
    }
    // With -1 for the column, a_rj counts as 0 and each slack becomes -U[r] . x_B1.
    schlupfwerte<T>(a, U, d, -1);
    // A machine attempt that overflowed leaves the list of zero slacks to the
    // values it was made for.
    if (uebergelaufen<T>()) return;
    a->nullschlupf.clear();
    a->negativ = 0;
    for (int32_t p = 0; p < a->dimB2; p++) {
        z.xbZ[dimB1 + p] = z.xbZB2[p];
        z.xbN[dimB1 + p] = z.xbNB2[p];
        const int32_t t = a->B2[p];
        // Slack values 3, 0, -2, 0 give nullstelle -1, 0, -1, 1 and negativ 1.
        a->nullstelle[t] = -1;
        if (zerop(z.xbZB2[p])) {
            a->nullstelle[t] = (int32_t)a->nullschlupf.size();
            a->nullschlupf.push_back(t);
        } else if (minusp(z.xbZB2[p])) {
            a->negativ++;
        }
    }
}

template void basiswerte_uebernehmen<cl_I>(simplexarbeit*, koeffizient**,
                                           dimension, int32_t);
template void basiswerte_uebernehmen<maschinenzahl>(simplexarbeit*, koeffizient**,
                                                    dimension, int32_t);
