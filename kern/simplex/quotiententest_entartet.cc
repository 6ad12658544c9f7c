#include "simplex_intern.h"

// At a degenerate vertex most exchanges let a basic slack of value 0 leave.
// When no basic value is negative, every ratio is >= 0; a B1 position of
// value 0 with alpha_p > 0 has the smallest ratio, 0, and wins every tie
// against a slack, and otherwise a slack of value 0 with alpha_p > 0 has it;
// ties go to the smaller column, and a B1 position with its ratio > 0 is
// beaten. So the smallest such column leaves, which quotiententest would find
// as well (-1 when a B1 position with alpha_p > 0 is negative, or no such
// slack exists: quotiententest decides); only the rows of the
// slacks of value 0 (the list nullschlupf, with the count of negative basic
// slacks) are evaluated, over the common denominator D > 0 of alpha_B1, and
// of them only the sign.
template <class T>
int32_t quotiententest_entartet(simplexarbeit* a, koeffizient** U, dimension d, int32_t j)
{
    simplexzahlen<T>& z = zahlen<T>(a);
    if (a->negativ > 0) return -1;
    // A B1 position of value 0 with alpha_p > 0 has the ratio 0 as well and
    // beats every slack at the tie: the smallest such column leaves.
    int32_t beste = -1, besteSpalte = 0;
    for (int32_t l = 0; l < a->dimB1; l++) {
        if (!plusp(z.xbZB1[l])) continue;
        if (minusp(z.xbZ[l])) return -1;
        if (zerop(z.xbZ[l]) && (beste < 0 || a->B1[l] < besteSpalte)) {
            beste = l;
            besteSpalte = a->B1[l];
        }
    }
    if (beste >= 0) return beste;

    T D;
    const int32_t anzahl = gemeinsamer_nenner<T>(a, &D);
    for (int32_t t = 0; t < anzahl; t++) a->b1stelle[a->B1[a->nichtnull[t]]] = t;
    for (const int32_t spalte : a->nullschlupf) {
        if (beste >= 0 && spalte > besteSpalte) continue;
        if (plusp(zeile_auswerten<T>(a, U, d, spalte - d.spalten, j, D))) {
            beste = a->dimB1 + a->b2stelle[spalte];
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
