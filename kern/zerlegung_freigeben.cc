/*
 * Releases what zerlegung_anlegen allocated, with free() for the malloc arrays and delete[] for
 * the number arrays, then resets the struct.
 */
#include "simplex_intern.h"

template <class T>
void zerlegung_freigeben(zerlegung<T>* Z)
{
    free(Z->sz);
    free(Z->zz);
    free(Z->nn);
    free(Z->besetzt);
    free(Z->pivotzeile);
    free(Z->schrittZeile);
    free(Z->schrittPivot);
    delete[] Z->fZ;
    delete[] Z->fN;
    *Z = zerlegung<T>();
}

template void zerlegung_freigeben<cl_I>(zerlegung<cl_I>*);
template void zerlegung_freigeben<maschinenzahl>(zerlegung<maschinenzahl>*);
