#include "simplex_intern.h"

// D is the least common multiple of the denominators of the non-zero B1
// entries; xbGanz[t] = D * xbZB1/xbNB1 at the position nichtnull[t].
template <class T>
int32_t gemeinsamer_nenner(simplexarbeit* a, T* D)
{
    simplexzahlen<T>& z = zahlen<T>(a);
    *D = 1;
    int32_t anzahl = 0;
    for (int32_t l = 0; l < a->dimB1; l++) {
        if (zerop(z.xbZB1[l])) continue;
        a->nichtnull[anzahl++] = l;
        if (z.xbNB1[l] != 1) *D = lcm(*D, z.xbNB1[l]);
    }
    for (int32_t t = 0; t < anzahl; t++) {
        const int32_t l = a->nichtnull[t];
        z.xbGanz[t] = z.xbNB1[l] == *D ? z.xbZB1[l] : z.xbZB1[l] * exquo(*D, z.xbNB1[l]);
    }
    return anzahl;
}

template int32_t gemeinsamer_nenner<cl_I>(simplexarbeit*, cl_I*);
template int32_t gemeinsamer_nenner<maschinenzahl>(simplexarbeit*, maschinenzahl*);
