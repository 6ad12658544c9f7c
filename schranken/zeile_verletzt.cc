#include "schranken.h"

// 1 when the inequality zeile . x <= 0 is violated at x = xZ/xN. The exact sum
// is gathered over a common denominator without reduction; a row of the
// generated systems has at most three nonzero entries.
int zeile_verletzt(const koeffizient* zeile, int n, const cl_I* xZ, const cl_I* xN)
{
    cl_I summeZ = 0, summeN = 1;
    for (int j = 0; j < n; j++) {
        if (zeile[j] == 0 || cln::zerop(xZ[j])) continue;
        summeZ = summeZ * xN[j] + cl_I(zeile[j]) * xZ[j] * summeN;
        summeN = summeN * xN[j];
    }
    if (cln::zerop(summeZ)) return 0;
    return (cln::minusp(summeZ) == cln::minusp(summeN)) ? 1 : 0;
}
