// Test helper: the kept inverse of the basis system with A and D times one
// factor. A / D is then still the inverse, and every update keeps the factor,
// so the values reach ranges that small systems do not reach themselves.
#ifndef INVERSE_SKALIEREN_H
#define INVERSE_SKALIEREN_H

#include "simplex/simplex_intern.h"

#include <algorithm>

// Times faktor, or for faktor 0 times the largest factor that keeps A and D
// within 64 bits; returns the factor.
inline int64_t inverse_skalieren(simplexarbeit* a, int64_t faktor)
{
    basisinverse& I = a->inverse;
    if (faktor == 0) faktor = INT64_MAX / (int64_t)std::max(I.schranke, betrag(I.D));
    for (int32_t l = 0; l < I.n; l++)
        for (int32_t k = 0; k < I.n; k++) I.A[(size_t)l * I.kapazitaet + k] *= faktor;
    I.D *= faktor;
    I.schranke *= (uint64_t)faktor;
    return faktor;
}

#endif
