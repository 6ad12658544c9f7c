#include "systeme.h"

#include <cmath>

// Number of divisors j of n with 2 <= j <= n; divisibility is tested in double
// precision, which is exact for every int.
int dim_teiler(int n)
{
    int anzahl = 0;
    for (int64_t j = 2; j <= n; j++) {
        const double q = (double)n / j;
        if (q == floor(q)) anzahl++;
    }
    return anzahl;
}
