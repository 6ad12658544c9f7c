#include "linalg.h"

#include <cstdlib>

// Finds linearly independent columns of M by exact Gaussian elimination on a
// copy of M in fractions, and returns their number, the rank. z (room for
// d.spalten entries) receives the pivot columns in the order they were chosen,
// the rest -1. The column at each step is the first one with the most zeros
// among the remaining rows (and at least one non-zero entry there), which keeps
// sparse systems sparse; the pivot row is the first remaining row with a
// non-zero entry in it. When every remaining column is either all zero or all
// non-zero in the remaining rows, the first column with a non-zero entry is
// taken, so that no row is passed over and the count is always the rank.
int linearunabhaengigespalten(koeffizient** M, dimension d, int* z)
{
    const int zeilen = d.zeilen, spalten = d.spalten;
    int* sz = (int*)malloc((size_t)(spalten ? spalten : 1) * sizeof(int));
    ZUSICHERUNG(sz != NULL);
    int* zz = (int*)malloc((size_t)(zeilen ? zeilen : 1) * sizeof(int));
    ZUSICHERUNG(zz != NULL);
    cl_I** MZ = clmatrix_anlegen(d);
    ZUSICHERUNG(MZ != NULL);
    ZUSICHERUNG(MZ[0] != NULL);
    cl_I** MN = clmatrix_anlegen(d);
    ZUSICHERUNG(MN != NULL);
    ZUSICHERUNG(MN[0] != NULL);
    for (int i = 0; i < zeilen; i++)
        for (int k = 0; k < spalten; k++) {
            MZ[i][k] = (int)M[i][k];
            MN[i][k] = 1;
        }

    const int e = min(zeilen, spalten);
    for (int k = 0; k < spalten; k++) z[k] = -1;
    for (int k = 0; k < spalten; k++) sz[k] = k;
    for (int i = 0; i < zeilen; i++) zz[i] = i;
    int anzahl = 0;

    // nichtnull[c]: the number of non-zero entries of column c in the rows
    // not yet used as pivot positions, kept up to date through the
    // elimination, so that the column choice does not recount every column
    int* nichtnull = (int*)malloc((size_t)(spalten ? spalten : 1) * sizeof(int));
    ZUSICHERUNG(nichtnull != NULL);
    for (int k = 0; k < spalten; k++) nichtnull[k] = 0;
    for (int i = 0; i < zeilen; i++)
        for (int k = 0; k < spalten; k++)
            if (M[i][k] != 0) nichtnull[k]++;

    for (int j = 0; j <= e - 2; j++) {
        if (j > 0) {
            // the row at position j - 1 leaves the remaining rows
            const int alt = zz[j - 1];
            for (int k = 0; k < spalten; k++)
                if (!cln::zerop(MZ[alt][k])) nichtnull[k]--;
        }

        // column choice: the first column with the most zeros among the
        // remaining rows and at least one non-zero entry there
        const int rest = zeilen - j;
        int beste = 0, gewaehlt = -1, erste_nichtnull = -1;
        for (int k = j; k < spalten; k++) {
            const int nn = nichtnull[sz[k]], nullen = rest - nn;
            if (nn > 0 && erste_nichtnull < 0) erste_nichtnull = k;
            if (nullen > beste && nn > 0) {
                gewaehlt = k;
                beste = nullen;
            }
            if (beste >= zeilen - j - 1) break;
        }
        if (gewaehlt < 0) gewaehlt = erste_nichtnull >= 0 ? erste_nichtnull : j;
        int t = sz[j];
        sz[j] = sz[gewaehlt];
        sz[gewaehlt] = t;
        const int c = sz[j];

        // pivot row
        int p = j;
        while (p < zeilen && cln::zerop(MZ[zz[p]][c])) p++;
        if (p == zeilen) continue;
        t = zz[p];
        zz[p] = zz[j];
        zz[j] = t;
        const int pi = zz[j];

        // elimination of column c below the pivot
        for (int r = j + 1; r < zeilen; r++) {
            const int rho = zz[r];
            if (cln::zerop(MZ[rho][c])) continue;
            cl_I fZ = MZ[rho][c] * MN[pi][c];
            cl_I fN = MN[rho][c] * MZ[pi][c];
            kuerze(&fZ, &fN);
            for (int k = j + 1; k < spalten; k++) {
                const int kappa = sz[k];
                // a zero in the pivot row leaves the entry as it is
                if (cln::zerop(MZ[pi][kappa])) continue;
                const bool war_null = cln::zerop(MZ[rho][kappa]);
                cl_I a = MZ[rho][kappa] * fN * MN[pi][kappa] -
                         MN[rho][kappa] * fZ * MZ[pi][kappa];
                cl_I b = MN[rho][kappa] * fN * MN[pi][kappa];
                kuerze(&a, &b);
                MZ[rho][kappa] = a;
                MN[rho][kappa] = b;
                const bool ist_null = cln::zerop(a);
                if (war_null && !ist_null) nichtnull[kappa]++;
                if (!war_null && ist_null) nichtnull[kappa]--;
            }
            MZ[rho][c] = 0;
            MN[rho][c] = 1;
            nichtnull[c]--;
        }
        z[anzahl++] = c;
    }
    free(nichtnull);

    // last column: the first remaining one with a non-zero entry in any of the
    // remaining rows
    if (e > 0) {
        bool gefunden = false;
        for (int l = e - 1; l < spalten && !gefunden; l++) {
            for (int p = e - 1; p < zeilen; p++) {
                if (!cln::zerop(MZ[zz[p]][sz[l]])) {
                    z[anzahl++] = sz[l];
                    gefunden = true;
                    break;
                }
            }
        }
    }

    free(sz);
    free(zz);
    clmatrix_freigeben(MZ);
    clmatrix_freigeben(MN);
    return anzahl;
}
