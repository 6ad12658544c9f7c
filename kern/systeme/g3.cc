#include "systeme_intern.h"

// Writes the difference inequalities w_(j-i) <= w_i + w_j for
// 1 <= i < j <= (m-1)/2, j != 2i, as rows u with u.w <= 0 into U[0], U[1], ..
// (the caller passes the rows after the g2 rows). For even m the pairs with
// j = m/2 are left out: their inequality is already a g2 row.
int g3(int m, koeffizient** U, dimension d)
{
    const int K = (m - 1) / 2;
    int64_t zeile = 0;
    for (int i = 1; i <= K - 1; i++) {
        for (int j = i + 1; j <= K; j++) {
            if (j == 2 * i) continue;
            koeffizient* u = U[zeile++];
            for (int k = 0; k < d.spalten; k++) u[k] = 0;
            u[i - 1] = -1;
            u[j - 1] = -1;
            u[j - i - 1] = 1;
        }
    }
    return 0;
}
