#include "systeme_intern.h"

// Writes the sum inequalities w_r(i+j) <= w_i + w_j, 1 <= i <= (m-1)/2,
// i <= j <= m/2, as rows u with u.w <= 0 into U[0], U[1], ..; pairs whose sum
// has the residue i or j give no row. Each row is cleared over d.spalten.
int g2(int m, koeffizient** U, dimension d)
{
    const int K = (m - 1) / 2, n = m / 2;
    int64_t zeile = 0;
    for (int i = 1; i <= K; i++) {
        for (int j = i; j <= n; j++) {
            if (j == m - 2 * i || j == (m - i) * 0.5) continue;
            koeffizient* u = U[zeile++];
            for (int k = 0; k < d.spalten; k++) u[k] = 0;
            const int r = min(i + j, m - (i + j));
            u[i - 1] = -1;
            u[j - 1] -= 1;
            u[r - 1] += 1;
        }
    }
    return 0;
}
