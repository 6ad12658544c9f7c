#include "kern.h"

#include <cmath>
#include <cstdint>

// Number of difference inequalities that g3 writes, by the closed form for the
// remainder of m modulo 4; m * m is formed in 64 bits, and a count that does
// not fit the row number of a dimension stops the program rather than wrap.
dimension dim_g3(int m)
{
    const int64_t mm = (int64_t)m * m, m8 = 8 * (int64_t)m, m6 = 6 * (int64_t)m;
    const double rest = fmod((double)m, 4.0);
    int64_t anzahl;
    if (rest == 0)
        anzahl = (mm - m8 + 16) / 8;
    else if (rest == 1)
        anzahl = (mm - m6 + 5) / 8;
    else if (rest == 2)
        anzahl = (mm - m8 + 12) / 8;
    else
        anzahl = (mm - m6 + 9) / 8;
    ZUSICHERUNG(anzahl <= INT32_MAX);
    dimension d;
    d.zeilen = (int32_t)anzahl;
    d.spalten = m / 2;
    return d;
}
