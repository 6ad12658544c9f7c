#include "simplex_intern.h"

// The rows of the basic slacks are evaluated over the common denominator D of
// the non-zero B1 entries: with xb_l = X_l / D the value is
// (a_rj * D - sum U[r][B1[l]] * X_l) / D, left unreduced (zero as 0/1): the
// slack values and the B2 part of a representation are only compared and
// tested for their sign, never written back, and D > 0. The rows of U have
// few non-zero entries, so this is far cheaper than adding fractions term by
// term. Each row is visited through its list of
// non-zero entries, and b1stelle finds the B1 entry of a column.
template <class T>
void schlupfwerte(simplexarbeit* a, koeffizient** U, dimension d, int32_t j)
{
    simplexzahlen<T>& z = zahlen<T>(a);
    const int32_t dimB1 = a->dimB1;
    T D = 1;
    int32_t anzahl = 0;
    for (int32_t l = 0; l < dimB1; l++) {
        if (zerop(z.xbZB1[l])) continue;
        a->nichtnull[anzahl++] = l;
        if (z.xbNB1[l] != 1) D = lcm(D, z.xbNB1[l]);
    }
    for (int32_t t = 0; t < anzahl; t++) {
        const int32_t l = a->nichtnull[t];
        z.xbGanz[t] = z.xbNB1[l] == D ? z.xbZB1[l] : z.xbZB1[l] * exquo(D, z.xbNB1[l]);
    }
    for (int32_t t = 0; t < anzahl; t++) a->b1stelle[a->B1[a->nichtnull[t]]] = t;
    const bool struktur = j >= 0 && j < d.spalten;
    T S;
    for (int32_t k = 0; k < a->dimB2; k++) {
        const int32_t zeilennummer = a->B2[k] - d.spalten;
        const koeffizient* zeile = U[zeilennummer];
        S = 0;
        for (int32_t q = a->zeilenanfang[zeilennummer];
             q < a->zeilenanfang[zeilennummer + 1]; q++) {
            const int32_t t = a->b1stelle[a->zeilenspalte[q]];
            if (t < 0) continue;
            const koeffizient u = a->zeilenwert[q];
            if (u == 1)
                S = S + z.xbGanz[t];
            else if (u == -1)
                S = S - z.xbGanz[t];
            else
                S = S + T(u) * z.xbGanz[t];
        }
        const koeffizient arj = struktur ? zeile[j] : 0;
        if (arj != 0)
            S = T(arj) * D - S;
        else
            S = -S;
        z.xbZB2[k] = S;
        z.xbNB2[k] = zerop(S) ? T(1) : D;
    }
    for (int32_t t = 0; t < anzahl; t++) a->b1stelle[a->B1[a->nichtnull[t]]] = -1;
}

template void schlupfwerte<cl_I>(simplexarbeit*, koeffizient**, dimension, int32_t);
template void schlupfwerte<maschinenzahl>(simplexarbeit*, koeffizient**, dimension,
                                          int32_t);
