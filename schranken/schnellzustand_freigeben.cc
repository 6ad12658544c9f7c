/*
 * Frees the matrices, vectors and lists of the state, then resets the struct so that no freed
 * pointer stays in it.
 */
#include "schranken.h"

#include <cstdlib>

// Releases what schnellzustand_anlegen and the directions took.
void schnellzustand_freigeben(schnellzustand* s)
{
    clmatrix_freigeben(s->eckenZ);
    clmatrix_freigeben(s->eckenN);
    clvektor_freigeben(s->xZ);
    clvektor_freigeben(s->xN);
    // Plain free suits these lists of numbers; cl_I entries are objects.
    free(s->basis);
    free(s->b);
    koeffizientenmatrix_freigeben(s->G);
    koeffizientenmatrix_freigeben(s->U);
    koeffizientenmatrix_freigeben(s->Ua);
    free(s->c);
    free(s->zeilenwahl);
    free(s->symmetrie);
    *s = schnellzustand();
}
