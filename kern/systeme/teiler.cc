#include "systeme_intern.h"

#include <cmath>

// Writes the divisors j of n with 2 <= j <= n in ascending order into t, which
// holds dim_teiler(n) entries, and returns their number.
int teiler(int n, koeffizient* t)
{
    int anzahl = 0;
    for (int64_t j = 2; j <= n; j++) {
        const double q = (double)n / j;
        if (q == floor(q)) t[anzahl++] = (koeffizient)j;
    }
    return anzahl;
}
