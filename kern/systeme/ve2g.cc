#include "systeme_intern.h"

#include <cmath>
#include <cstdlib>

// Writes the fully egalitarian equations with their right sides: for each
// prime p of m in ascending order the subgroup row of p, then the rows of the
// cosets l + <q>, q = m/p, l = 1 .. q/2 (the coset of q - l has the same
// residues as that of l). Entry c counts the elements of the set with residue
// c + 1; every row sums to p. Rows are cleared over d.spalten first.
int ve2g(int m, koeffizient** G, koeffizient* b, dimension d)
{
    const int anzahl = dim_primteiler(m);
    int* pt = (int*)malloc((size_t)anzahl * sizeof(int));
    ZUSICHERUNG(pt != NULL);
    primteiler(m, pt);
    int64_t zeile = 0;
    for (int s = 0; s < anzahl; s++) {
        const int64_t p = pt[s], q = m / p;
        koeffizient* g = G[zeile];
        for (int k = 0; k < d.spalten; k++) g[k] = 0;
        b[zeile] = (koeffizient)p;
        const int64_t L = p / 2;
        for (int64_t k = 2; k <= L + 1; k++) g[(k - 1) * q - 1] += 1;
        for (int64_t k = L + 2; k <= p; k++) g[m - (k - 1) * q - 1] += 1;
        zeile++;
        for (int64_t l = 1; l <= q / 2; l++) {
            g = G[zeile];
            for (int k = 0; k < d.spalten; k++) g[k] = 0;
            b[zeile] = (koeffizient)p;
            // number of elements l + (k-1)q at most m/2, less one
            const int64_t L2 = (int64_t)floor(p * 0.5 - (double)(l * p) / m);
            for (int64_t k = 1; k <= L2 + 1; k++) g[l + (k - 1) * q - 1] += 1;
            for (int64_t k = L2 + 2; k <= p; k++) g[m - (l + (k - 1) * q) - 1] += 1;
            zeile++;
        }
    }
    free(pt);
    return 0;
}
