#include "systeme.h"

#include <cmath>
#include <cstdint>

// Number of difference inequalities that g3 writes, by the closed form for the
// remainder of m modulo 4, formed in 64 bits: exact for every int m >= 1.
int64_t anzahl_g3(int m)
{
    const int64_t mm = (int64_t)m * m, m8 = 8 * (int64_t)m, m6 = 6 * (int64_t)m;
    const double rest = fmod((double)m, 4.0);
    if (rest == 0) return (mm - m8 + 16) / 8;
    if (rest == 1) return (mm - m6 + 5) / 8;
    if (rest == 2) return (mm - m8 + 12) / 8;
    return (mm - m6 + 9) / 8;
}
