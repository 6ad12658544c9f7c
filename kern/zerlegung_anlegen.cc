/*
 * Allocates the arrays of a zerlegung for both number types instantiated at the end: four index
 * lists of kap entries, and nn, the step lists and the number arrays with kap * kap entries each.
 */
#include "simplex_intern.h"

#include <new>

template <class T>
void zerlegung_anlegen(zerlegung<T>* Z, int32_t kapazitaet)
{
    // A capacity of 0 still gets one element, so malloc is not asked for zero bytes, where NULL
    // would be a legal answer and fail the check.
    const size_t kap = (size_t)(kapazitaet > 0 ? kapazitaet : 1);
    Z->kapazitaet = kapazitaet;
    Z->sz = (int32_t*)malloc(sizeof(int32_t) * kap);
    ZUSICHERUNG(Z->sz != NULL);
    Z->zz = (int32_t*)malloc(sizeof(int32_t) * kap);
    ZUSICHERUNG(Z->zz != NULL);
    Z->nn = (unsigned char*)malloc(kap * kap);
    ZUSICHERUNG(Z->nn != NULL);
    Z->besetzt = (int32_t*)malloc(sizeof(int32_t) * kap);
    ZUSICHERUNG(Z->besetzt != NULL);
    Z->pivotzeile = (int32_t*)malloc(sizeof(int32_t) * kap);
    ZUSICHERUNG(Z->pivotzeile != NULL);
    // Each step eliminates each later row at most once.
    Z->schrittZeile = (int32_t*)malloc(sizeof(int32_t) * kap * kap);
    ZUSICHERUNG(Z->schrittZeile != NULL);
    Z->schrittPivot = (int32_t*)malloc(sizeof(int32_t) * kap * kap);
    ZUSICHERUNG(Z->schrittPivot != NULL);
    // new[] runs the constructors that cl_I elements need; nothrow turns a failure into NULL for
    // the check.
    Z->fZ = new (std::nothrow) T[kap * kap];
    ZUSICHERUNG(Z->fZ != NULL);
    Z->fN = new (std::nothrow) T[kap * kap];
    ZUSICHERUNG(Z->fN != NULL);
    Z->anzahlSchritte = 0;
    Z->d = {0, 0};
}

template void zerlegung_anlegen<cl_I>(zerlegung<cl_I>*, int32_t);
template void zerlegung_anlegen<maschinenzahl>(zerlegung<maschinenzahl>*, int32_t);
