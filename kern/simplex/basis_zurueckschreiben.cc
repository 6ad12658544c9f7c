#include "simplex_intern.h"

// The basis comes back as B1 then B2; the vertex holds the values of the
// basic structural columns and 0 elsewhere. Slack values are not returned.
template <class T>
void basis_zurueckschreiben(simplexarbeit* a, dimension d, int32_t* basis,
                            cl_I* xZ, cl_I* xN)
{
    const simplexzahlen<T>& z = zahlen<T>(a);
    for (int32_t j = 0; j < d.spalten; j++) {
        xZ[j] = 0;
        xN[j] = 1;
    }
    for (int32_t l = 0; l < a->dimB1; l++) {
        basis[l] = a->B1[l];
        xZ[a->B1[l]] = exakt(z.xbZ[l]);
        xN[a->B1[l]] = exakt(z.xbN[l]);
    }
    for (int32_t k = 0; k < a->dimB2; k++) basis[a->dimB1 + k] = a->B2[k];
}

template void basis_zurueckschreiben<cl_I>(simplexarbeit*, dimension, int32_t*,
                                           cl_I*, cl_I*);
template void basis_zurueckschreiben<maschinenzahl>(simplexarbeit*, dimension,
                                                    int32_t*, cl_I*, cl_I*);
