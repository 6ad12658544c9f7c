#include "zahlen.h"

// Greatest common divisor (positive) of a and b; b must not be 0.
cl_I ggT(cl_I a, cl_I b)
{
    ZUSICHERUNG((b) != 0);
    return cln::gcd(a, b);
}
