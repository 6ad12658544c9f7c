#include "simplex_intern.h"

// The arrays live in the vectors of Z (std::bad_alloc when they cannot be had).
template <class T>
void zerlegung_anlegen(zerlegung<T>* Z, int32_t kapazitaet)
{
    const size_t kap = (size_t)(kapazitaet > 0 ? kapazitaet : 1);
    Z->kapazitaet = kapazitaet;
    // Each step eliminates each later row at most once.
    Z->listen.assign(4 * kap + 2 * kap * kap, 0);
    int32_t* frei = Z->listen.data();
    for (int32_t** liste : {&Z->sz, &Z->zz, &Z->besetzt, &Z->pivotzeile}) {
        *liste = frei;
        frei += kap;
    }
    Z->schrittZeile = frei;
    Z->schrittPivot = frei + kap * kap;
    Z->maske.assign(kap * kap, 0);
    Z->nn = Z->maske.data();
    Z->faktoren.assign(2 * kap * kap, T(0));
    Z->fZ = Z->faktoren.data();
    Z->fN = Z->faktoren.data() + kap * kap;
    Z->anzahlSchritte = 0;
    Z->d = {0, 0};
}

template void zerlegung_anlegen<cl_I>(zerlegung<cl_I>*, int32_t);
template void zerlegung_anlegen<maschinenzahl>(zerlegung<maschinenzahl>*, int32_t);
