#include "simplex_intern.h"

#include <cstdlib>

// Gaussian elimination with row and column exchanges on A, applied to every
// right side. The column with the most zeros among the remaining rows is taken
// as pivot column, which keeps the sparse basis systems of the simplex
// routines sparse. A and the right sides are destroyed. A singular system
// yields 0 for every component without pivot; an inconsistent one is not
// detected. Returns whether A is square and regular.
//
// Every stored fraction is in normal form. Terms that are zero are skipped:
// they would leave the stored value unchanged, so the results are the same as
// with the full formulas. Which entries of A are non-zero is kept in a byte
// mask, and the non-zero count of every column over the remaining rows is
// updated with it, so that the column choice counts without scanning.
template <class T>
bool loese_mehrfach(T** AZ, T** AN, dimension d, T** BZ, T** BN,
                    int32_t anzahl, T** XZ, T** XN)
{
    const int zeilen = d.zeilen, spalten = d.spalten;
    int* sz = (int*)malloc(sizeof(int) * (size_t)(spalten > 0 ? spalten : 1));
    ZUSICHERUNG(sz != NULL);
    int* zz = (int*)malloc(sizeof(int) * (size_t)(zeilen > 0 ? zeilen : 1));
    ZUSICHERUNG(zz != NULL);
    const size_t eintraege = (size_t)(zeilen > 0 ? zeilen : 0) * (size_t)(spalten > 0 ? spalten : 0);
    unsigned char* nn = (unsigned char*)malloc(eintraege > 0 ? eintraege : 1);
    ZUSICHERUNG(nn != NULL);
    for (int k = 0; k < spalten; k++) sz[k] = k;
    for (int k = 0; k < zeilen; k++) zz[k] = k;
    // besetzt[k]: the non-zero entries of column k in the rows from the
    // current position on, kept up to date during the elimination.
    int* besetzt = (int*)malloc(sizeof(int) * (size_t)(spalten > 0 ? spalten : 1));
    ZUSICHERUNG(besetzt != NULL);
    int* pivotzeile = (int*)malloc(sizeof(int) * (size_t)(spalten > 0 ? spalten : 1));
    ZUSICHERUNG(pivotzeile != NULL);
    for (int k = 0; k < spalten; k++) besetzt[k] = 0;
    for (int i = 0; i < zeilen; i++)
        for (int k = 0; k < spalten; k++) {
            nn[(size_t)i * spalten + k] = !zerop(AZ[i][k]);
            besetzt[k] += nn[(size_t)i * spalten + k];
        }
    auto nichtnull = [&](int zeile, int spalte) {
        return nn[(size_t)zeile * spalten + spalte] != 0;
    };
    auto markieren = [&](int zeile, int spalte, bool wert) {
        unsigned char& m = nn[(size_t)zeile * spalten + spalte];
        besetzt[spalte] += (int)wert - (int)m;
        m = wert;
    };
    // Row position j leaves the remaining rows.
    auto zeile_abschliessen = [&](int zeile) {
        for (int k = 0; k < spalten; k++) besetzt[k] -= nn[(size_t)zeile * spalten + k];
    };
    const int e = min(zeilen, spalten);

    T fZ, fN, neuN;
    for (int j = 0; j <= e - 2; j++) {
        // Column choice: the first column with the most zeros among the rows
        // from position j on that still has a non-zero entry there.
        int beste = 0, gewaehlt = -1;
        for (int k = j; k < spalten; k++) {
            const int nichtnullen = besetzt[sz[k]];
            const int nullen = (zeilen - j) - nichtnullen;
            if (nullen > beste && nichtnullen > 0) {
                gewaehlt = k;
                beste = nullen;
            }
            if (beste >= zeilen - j - 1) break;
        }
        if (gewaehlt < 0) gewaehlt = j;
        int t = sz[j];
        sz[j] = sz[gewaehlt];
        sz[gewaehlt] = t;
        const int c = sz[j];

        int p = j;
        while (p < zeilen && !nichtnull(zz[p], c)) p++;
        if (p == zeilen) {
            zeile_abschliessen(zz[j]);
            continue;
        }
        t = zz[p];
        zz[p] = zz[j];
        zz[j] = t;
        const int pi = zz[j];
        // the columns after position j in which the pivot row is non-zero
        int anzahlPivotzeile = 0;
        for (int k = j + 1; k < spalten; k++)
            if (nichtnull(pi, sz[k])) pivotzeile[anzahlPivotzeile++] = sz[k];

        for (int r = j + 1; r < zeilen; r++) {
            const int rho = zz[r];
            if (!nichtnull(rho, c)) continue;
            fZ = AZ[rho][c] * AN[pi][c];
            fN = AN[rho][c] * AZ[pi][c];
            kuerze(&fZ, &fN);
            for (int q = 0; q < anzahlPivotzeile; q++) {
                const int kappa = pivotzeile[q];
                if (!nichtnull(rho, kappa)) {
                    AZ[rho][kappa] = -(fZ * AZ[pi][kappa]);
                    AN[rho][kappa] = fN * AN[pi][kappa];
                } else {
                    neuN = AN[rho][kappa] * fN * AN[pi][kappa];
                    AZ[rho][kappa] = AZ[rho][kappa] * fN * AN[pi][kappa] -
                                     AN[rho][kappa] * fZ * AZ[pi][kappa];
                    AN[rho][kappa] = neuN;
                }
                kuerze(&AZ[rho][kappa], &AN[rho][kappa]);
                markieren(rho, kappa, !zerop(AZ[rho][kappa]));
            }
            AZ[rho][c] = 0;
            AN[rho][c] = 1;
            markieren(rho, c, false);
            for (int32_t s = 0; s < anzahl; s++) {
                T* bZ = BZ[s];
                T* bN = BN[s];
                if (zerop(bZ[pi])) continue;
                if (zerop(bZ[rho])) {
                    bZ[rho] = -(fZ * bZ[pi]);
                    bN[rho] = fN * bN[pi];
                } else {
                    neuN = bN[rho] * fN * bN[pi];
                    bZ[rho] = bZ[rho] * fN * bN[pi] - bN[rho] * fZ * bZ[pi];
                    bN[rho] = neuN;
                }
                kuerze(&bZ[rho], &bN[rho]);
            }
        }
        zeile_abschliessen(pi);
    }

    // Last pivot: bring forward the first remaining column that has a
    // non-zero entry in the remaining rows.
    if (e > 0) {
        for (int l = e - 1; l < spalten; l++) {
            bool gefunden = false;
            for (int p = e - 1; p < zeilen && !gefunden; p++)
                gefunden = nichtnull(zz[p], sz[l]);
            if (gefunden) {
                int t = sz[l];
                sz[l] = sz[e - 1];
                sz[e - 1] = t;
                break;
            }
        }
    }

    for (int32_t s = 0; s < anzahl; s++) {
        T* bZ = BZ[s];
        T* bN = BN[s];
        T* xZ = XZ[s];
        T* xN = XN[s];
        for (int k = spalten - 1; k >= e; k--) {
            xZ[sz[k]] = 0;
            xN[sz[k]] = 1;
        }
        for (int i = e - 1; i >= 0; i--) {
            const int rho = zz[i], c = sz[i];
            if (!nichtnull(rho, c)) {
                xZ[c] = 0;
                xN[c] = 1;
                continue;
            }
            xZ[c] = bZ[rho];
            xN[c] = bN[rho];
            for (int k = i + 1; k < spalten; k++) {
                const int kappa = sz[k];
                if (!nichtnull(rho, kappa) || zerop(xZ[kappa])) continue;
                neuN = xN[c] * AN[rho][kappa] * xN[kappa];
                xZ[c] = xZ[c] * AN[rho][kappa] * xN[kappa] -
                        xN[c] * AZ[rho][kappa] * xZ[kappa];
                xN[c] = neuN;
                kuerze(&xZ[c], &xN[c]);
            }
            neuN = xN[c] * AZ[rho][c];
            xZ[c] = xZ[c] * AN[rho][c];
            xN[c] = neuN;
            kuerze(&xZ[c], &xN[c]);
        }
    }

    // Regular when the system is square and every pivot is non-zero.
    bool regulaer = zeilen == spalten;
    for (int i = 0; i < e; i++) regulaer = regulaer && nichtnull(zz[i], sz[i]);

    free(pivotzeile);
    free(besetzt);
    free(nn);
    free(sz);
    free(zz);
    return regulaer;
}

template bool loese_mehrfach<cl_I>(cl_I**, cl_I**, dimension, cl_I**, cl_I**,
                                   int32_t, cl_I**, cl_I**);
template bool loese_mehrfach<maschinenzahl>(maschinenzahl**, maschinenzahl**,
                                            dimension, maschinenzahl**,
                                            maschinenzahl**, int32_t,
                                            maschinenzahl**, maschinenzahl**);
