#include "simplex_intern.h"

// The rows of the basic slacks are evaluated over the common denominator D of
// the non-zero B1 entries: with xb_l = X_l / D the value is
// (a_rj * D - sum U[r][B1[l]] * X_l) / D, left unreduced (zero as 0/1): the
// slack values and the B2 part of a representation are only compared and
// tested for their sign, never written back, and D > 0. The rows of U have
// few non-zero entries, so this is far cheaper than adding fractions term by
// term.
template <class T>
void schlupfwerte(simplexarbeit* a, koeffizient** U, dimension d, int32_t j)
{
    simplexzahlen<T>& z = zahlen<T>(a);
    T D;
    const int32_t anzahl = gemeinsamer_nenner<T>(a, &D);
    for (int32_t t = 0; t < anzahl; t++) a->b1stelle[a->B1[a->nichtnull[t]]] = t;
    for (int32_t k = 0; k < a->dimB2; k++) {
        z.xbZB2[k] = zeile_auswerten<T>(a, U, d, a->B2[k] - d.spalten, j, D);
        z.xbNB2[k] = zerop(z.xbZB2[k]) ? T(1) : D;
    }
    for (int32_t t = 0; t < anzahl; t++) a->b1stelle[a->B1[a->nichtnull[t]]] = -1;
}

template void schlupfwerte<cl_I>(simplexarbeit*, koeffizient**, dimension, int32_t);
template void schlupfwerte<maschinenzahl>(simplexarbeit*, koeffizient**, dimension,
                                          int32_t);
