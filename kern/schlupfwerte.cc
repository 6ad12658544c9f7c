#include "simplex_intern.h"

// The rows of the basic slacks are evaluated over the common denominator D of
// the non-zero B1 entries: with xb_l = X_l / D the value is
// (a_rj * D - sum U[r][B1[l]] * X_l) / D, left unreduced (zero as 0/1): the
// slack values and the B2 part of a representation are only compared and
// tested for their sign, never written back, and D > 0. This is far cheaper
// than adding fractions term by term, and only the columns of U with a
// non-zero B1 entry are visited.
template <class T>
void schlupfwerte(simplexarbeit* a, koeffizient** U, dimension d, int32_t j)
{
    simplexzahlen<T>& z = zahlen<T>(a);
    T D;
    const int32_t anzahl = gemeinsamer_nenner<T>(a, &D);
    // Start every basic slack row at a_rj * D, then subtract the terms
    // column by column, visiting only the rows that hold the column.
    const bool struktur = j >= 0 && j < d.spalten;
    for (int32_t k = 0; k < a->dimB2; k++) {
        const int32_t zeilennummer = a->B2[k] - d.spalten;
        a->b2stelle[zeilennummer] = k;
        const koeffizient arj = struktur ? U[zeilennummer][j] : 0;
        z.xbZB2[k] = arj != 0 ? T(arj) * D : T(0);
    }
    for (int32_t t = 0; t < anzahl; t++) {
        const int32_t spalte = a->B1[a->nichtnull[t]];
        for (int32_t q = a->spaltenanfang[spalte]; q < a->spaltenanfang[spalte + 1]; q++) {
            const int32_t k = a->b2stelle[a->spaltenzeile[q]];
            if (k < 0) continue;
            const koeffizient u = a->spaltenwert[q];
            T& S = z.xbZB2[k];
            if (u == 1)
                S = S - z.xbGanz[t];
            else if (u == -1)
                S = S + z.xbGanz[t];
            else
                S = S - T(u) * z.xbGanz[t];
        }
    }
    for (int32_t k = 0; k < a->dimB2; k++) {
        a->b2stelle[a->B2[k] - d.spalten] = -1;
        z.xbNB2[k] = zerop(z.xbZB2[k]) ? T(1) : D;
    }
}

template void schlupfwerte<cl_I>(simplexarbeit*, koeffizient**, dimension, int32_t);
template void schlupfwerte<maschinenzahl>(simplexarbeit*, koeffizient**, dimension,
                                          int32_t);
