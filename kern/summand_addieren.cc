#include "kern.h"

// s := s + k * x, reduced; s and x are fractions in normal form, k != 0 is
// an integer coefficient.
void summand_addieren(cl_I* sZ, cl_I* sN, koeffizient k, const cl_I& xZ,
                      const cl_I& xN)
{
    if (cln::zerop(*sZ)) {
        *sZ = cl_I(k) * xZ;
        *sN = xN;
    } else if (*sN == xN) {
        *sZ = *sZ + cl_I(k) * xZ;
    } else {
        *sZ = *sZ * xN + cl_I(k) * xZ * *sN;
        *sN = *sN * xN;
    }
    kuerze(sZ, sN);
}
