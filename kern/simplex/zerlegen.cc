#include "simplex_intern.h"

// Gaussian elimination with row and column exchanges. The column with the
// most zeros among the remaining rows is taken as pivot column, which keeps
// the sparse basis systems of the simplex routines sparse. Every stored
// fraction is in normal form; terms that are zero are skipped (they would
// leave the stored value unchanged). Which entries of A are non-zero is kept
// in a byte mask, and the non-zero count of every column over the remaining
// rows is updated with it, so that the column choice counts without scanning.
// Every row operation is recorded for the right sides.
template <class T>
bool zerlegen(T** AZ, T** AN, dimension d, zerlegung<T>* Z)
{
    const int zeilen = d.zeilen, spalten = d.spalten;
    ZUSICHERUNG(zeilen <= Z->kapazitaet && spalten <= Z->kapazitaet);
    Z->d = d;
    Z->anzahlSchritte = 0;
    int32_t *sz = Z->sz, *zz = Z->zz, *besetzt = Z->besetzt, *pivotzeile = Z->pivotzeile;
    unsigned char* nn = Z->nn;
    for (int k = 0; k < spalten; k++) sz[k] = k;
    for (int k = 0; k < zeilen; k++) zz[k] = k;
    // besetzt[k]: the non-zero entries of column k in the rows from the
    // current position on, kept up to date during the elimination.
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

    for (int j = 0; j <= e - 2; j++) {
        if (uebergelaufen<T>()) return false;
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
            const int32_t s = Z->anzahlSchritte++;
            Z->schrittZeile[s] = rho;
            Z->schrittPivot[s] = pi;
            T& fZ = Z->fZ[s];
            T& fN = Z->fN[s];
            fZ = AZ[rho][c] * AN[pi][c];
            fN = AN[rho][c] * AZ[pi][c];
            kuerze(&fZ, &fN);
            for (int q = 0; q < anzahlPivotzeile; q++) {
                const int kappa = pivotzeile[q];
                abziehen(&AZ[rho][kappa], &AN[rho][kappa], fZ, fN, AZ[pi][kappa],
                         AN[pi][kappa]);
                markieren(rho, kappa, !zerop(AZ[rho][kappa]));
            }
            AZ[rho][c] = 0;
            AN[rho][c] = 1;
            markieren(rho, c, false);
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

    // Regular when the system is square and every pivot is non-zero.
    bool regulaer = zeilen == spalten;
    for (int i = 0; i < e; i++) regulaer = regulaer && nichtnull(zz[i], sz[i]);
    return regulaer;
}

template bool zerlegen<cl_I>(cl_I**, cl_I**, dimension, zerlegung<cl_I>*);
template bool zerlegen<maschinenzahl>(maschinenzahl**, maschinenzahl**, dimension,
                                      zerlegung<maschinenzahl>*);
