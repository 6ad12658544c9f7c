#include "systeme_intern.h"

#include <cmath>
#include <cstdint>

// Writes the egalitarian equations: row r counts, per residue, the non-zero
// elements of the subgroup of order t = b[r] (b is the divisor list of m, also
// the right side). The elements (k-1)q, q = m/t, up to m/2 are their own
// residues, the others have the residue m - (k-1)q. Each row is cleared over
// d.spalten first; products are formed in 64 bits.
int e2g(int m, koeffizient** G, koeffizient* b, dimension d)
{
    const int n = m / 2;
    const bool gerade = floor(m / 2.0) == m * 0.5;
    for (int r = 0; r < d.zeilen; r++) {
        koeffizient* g = G[r];
        for (int k = 0; k < d.spalten; k++) g[k] = 0;
        if (gerade && r == 0) {
            // the divisor 2, first in the list of every even m: only m/2
            g[n - 1] = 1;
            continue;
        }
        const int64_t t = b[r];
        const int64_t q = m / t;
        const int64_t L = gerade ? t / 2 : t * (m - 1) / (2 * (int64_t)m);
        for (int64_t k = 2; k <= L + 1; k++) g[((k - 1) * m) / t - 1] += 1;
        for (int64_t k = L + 2; k <= t; k++) g[m - (k - 1) * q - 1] += 1;
    }
    return 0;
}
