#include "simplex_intern.h"

// s := s + k * x, reduced; s and x are fractions in normal form, k != 0 is
// an integer coefficient.
template <class T>
void summand_addieren(T* sZ, T* sN, koeffizient k, const T& xZ, const T& xN)
{
    if (zerop(*sZ)) {
        *sZ = T(k) * xZ;
        *sN = xN;
    } else if (*sN == xN) {
        *sZ = *sZ + T(k) * xZ;
    } else {
        *sZ = *sZ * xN + T(k) * xZ * *sN;
        *sN = *sN * xN;
    }
    kuerze(sZ, sN);
}

template void summand_addieren<cl_I>(cl_I*, cl_I*, koeffizient, const cl_I&,
                                     const cl_I&);
template void summand_addieren<maschinenzahl>(maschinenzahl*, maschinenzahl*,
                                              koeffizient, const maschinenzahl&,
                                              const maschinenzahl&);
