#include "kern.h"

// The basis comes back as B1 then B2; the vertex holds the values of the
// basic structural columns and 0 elsewhere. Slack values are not returned.
void basis_zurueckschreiben(const simplexarbeit* a, dimension d,
                            int32_t* basis, cl_I* xZ, cl_I* xN)
{
    for (int32_t j = 0; j < d.spalten; j++) {
        xZ[j] = 0;
        xN[j] = 1;
    }
    for (int32_t l = 0; l < a->dimB1; l++) {
        basis[l] = a->B1[l];
        xZ[a->B1[l]] = a->xbZ[l];
        xN[a->B1[l]] = a->xbN[l];
    }
    for (int32_t k = 0; k < a->dimB2; k++) basis[a->dimB1 + k] = a->B2[k];
}
