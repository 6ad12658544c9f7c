/*
 * Euclid's algorithm on absolute values: b must not be 0, and a = 0 gives |b|.
 */
#include "kern.h"

cl_I ggT(cl_I a, cl_I b)
{
    ZUSICHERUNG((b) != 0);
    cl_I x = cln::abs(a), y = cln::abs(b);
    if (x == 1) return 1;
    while (!cln::zerop(y)) {
        cl_I t = y;
        y = x - cln::floor1(x, y) * y;
        x = t;
    }
    return x;
}
