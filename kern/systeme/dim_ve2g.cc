#include "systeme.h"

#include <cstdlib>

// Size of the fully egalitarian system: per prime p of m one subgroup row and
// floor((m/p)/2) coset rows.
dimension dim_ve2g(int m)
{
    const int anzahl = dim_primteiler(m);
    int* pt = (int*)malloc((size_t)anzahl * sizeof(int));
    ZUSICHERUNG(pt != NULL);
    primteiler(m, pt);
    int64_t zeilen = 0;
    for (int k = 0; k < anzahl; k++) zeilen += 1 + (m / pt[k]) / 2;
    free(pt);
    dimension d;
    d.zeilen = (int32_t)zeilen;
    d.spalten = m / 2;
    return d;
}
