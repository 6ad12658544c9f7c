#include "systeme.h"

#include <cstdint>

// Number of sum inequalities that g2 writes, in 64 bits: together with the g3
// rows the pairs give (n-1)^2 inequalities for even m and n(n-1) for odd m,
// n = m/2; exact for every int m >= 1.
int64_t anzahl_g2(int m)
{
    const int64_t n = m / 2;
    const int64_t alle = m % 2 == 0 ? (n - 1) * (n - 1) : n * (n - 1);
    return alle - anzahl_g3(m);
}
