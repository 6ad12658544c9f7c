#include "simplex_intern.h"

// At a degenerate vertex most exchanges let a basic slack of value 0 leave.
// When no basic value is negative and no B1 position with alpha_p > 0 has the
// value 0 or less, every ratio is >= 0 and a slack of value 0 with
// alpha_p > 0 has the smallest ratio, 0; ties go to the smaller column, and a
// B1 position with its ratio > 0 is beaten. So the smallest such slack column
// leaves, which quotiententest would find as well; only the rows of the
// slacks of value 0 are evaluated, over the common denominator D > 0 of
// alpha_B1, and of them only the sign.
template <class T>
int32_t quotiententest_entartet(simplexarbeit* a, koeffizient** U, dimension d, int32_t j)
{
    simplexzahlen<T>& z = zahlen<T>(a);
    for (int32_t l = 0; l < a->dimB1; l++)
        if (plusp(z.xbZB1[l]) && !plusp(z.xbZ[l])) return -1;
    for (int32_t p = a->dimB1; p < a->dimB1 + a->dimB2; p++)
        if (minusp(z.xbZ[p])) return -1;

    T D;
    const int32_t anzahl = gemeinsamer_nenner<T>(a, &D);
    for (int32_t t = 0; t < anzahl; t++) a->b1stelle[a->B1[a->nichtnull[t]]] = t;
    int32_t beste = -1, besteSpalte = 0;
    for (int32_t k = 0; k < a->dimB2; k++) {
        const int32_t p = a->dimB1 + k, spalte = a->B2[k];
        if (!zerop(z.xbZ[p]) || (beste >= 0 && spalte > besteSpalte)) continue;
        if (plusp(zeile_auswerten<T>(a, U, d, spalte - d.spalten, j, D))) {
            beste = p;
            besteSpalte = spalte;
        }
    }
    for (int32_t t = 0; t < anzahl; t++) a->b1stelle[a->B1[a->nichtnull[t]]] = -1;
    return beste;
}

template int32_t quotiententest_entartet<cl_I>(simplexarbeit*, koeffizient**, dimension,
                                               int32_t);
template int32_t quotiententest_entartet<maschinenzahl>(simplexarbeit*, koeffizient**,
                                                        dimension, int32_t);
