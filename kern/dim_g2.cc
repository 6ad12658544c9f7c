#include "kern.h"

#include <cstdint>

// Counts the sum inequalities that g2 writes, by the same walk over the pairs.
// The count is kept in 64 bits; a count that does not fit the row number of a
// dimension stops the program rather than wrap.
dimension dim_g2(int m)
{
    const int K = (m - 1) / 2, n = m / 2;
    int64_t anzahl = 0;
    for (int i = 1; i <= K; i++) {
        for (int j = i; j <= n; j++) {
            if (j == m - 2 * i || j == (m - i) * 0.5) continue;
            anzahl++;
        }
        ZUSICHERUNG(anzahl <= INT32_MAX);
    }
    dimension d;
    d.zeilen = (int32_t)anzahl;
    d.spalten = n;
    return d;
}
