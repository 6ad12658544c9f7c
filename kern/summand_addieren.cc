#include "kern.h"

// s := s + k * x, reduced; s and x are fractions in normal form, k != 0 is
// an integer coefficient. Machine integers enter cl_I through long: CLN's
// inline constructor from int shifts negative values left, which is undefined.
void summand_addieren(cl_I* sZ, cl_I* sN, int32_t k, const cl_I& xZ,
                      const cl_I& xN)
{
    if (cln::zerop(*sZ)) {
        *sZ = cl_I((long)k) * xZ;
        *sN = xN;
    } else if (*sN == xN) {
        *sZ = *sZ + cl_I((long)k) * xZ;
    } else {
        *sZ = *sZ * xN + cl_I((long)k) * xZ * *sN;
        *sN = *sN * xN;
    }
    kuerze(sZ, sN);
}
