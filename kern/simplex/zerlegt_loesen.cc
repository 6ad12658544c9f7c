/*
 * Solves A x = b from what zerlegen left behind: the eliminated matrix in AZ/AN, the recorded row
 * operations, the exchange lists sz and zz and the mask nn. b is overwritten on the way and must
 * not share storage with x. After an overflow in machine integers x is incomplete, so the caller
 * has to test uebergelaufen before it reads x.
 */
#include "simplex_intern.h"

// The row operations of the elimination applied to b in their order, then
// back substitution over the pivots.
template <class T>
void zerlegt_loesen(T** AZ, T** AN, const zerlegung<T>* Z, T* bZ, T* bN, T* xZ,
                    T* xN)
{
    const int zeilen = Z->d.zeilen, spalten = Z->d.spalten;
    const int e = min(zeilen, spalten);
    const int32_t *sz = Z->sz, *zz = Z->zz;
    auto nichtnull = [&](int zeile, int spalte) {
        return Z->nn[(size_t)zeile * spalten + spalte] != 0;
    };
    for (int32_t s = 0; s < Z->anzahlSchritte; s++) {
        const int32_t rho = Z->schrittZeile[s], pi = Z->schrittPivot[s];
        if (zerop(bZ[pi])) continue;
        abziehen(&bZ[rho], &bN[rho], Z->fZ[s], Z->fN[s], bZ[pi], bN[pi]);
        if (uebergelaufen<T>()) return;
    }

    T neuN;
    // Columns without a pivot are free variables and get 0/1 first, because the back substitution
    // below reads them.
    for (int k = spalten - 1; k >= e; k--) {
        xZ[sz[k]] = 0;
        xN[sz[k]] = 1;
    }
    for (int i = e - 1; i >= 0; i--) {
        if (uebergelaufen<T>()) return;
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
            abziehen(&xZ[c], &xN[c], AZ[rho][kappa], AN[rho][kappa], xZ[kappa], xN[kappa]);
        }
        // Dividing by the pivot multiplies by its reciprocal: 3/2 over 3/4 gives 12/6, reduced to
        // 2/1.
        neuN = xN[c] * AZ[rho][c];
        xZ[c] = xZ[c] * AN[rho][c];
        xN[c] = neuN;
        kuerze(&xZ[c], &xN[c]);
    }
}

template void zerlegt_loesen<cl_I>(cl_I**, cl_I**, const zerlegung<cl_I>*, cl_I*,
                                   cl_I*, cl_I*, cl_I*);
template void zerlegt_loesen<maschinenzahl>(maschinenzahl**, maschinenzahl**,
                                            const zerlegung<maschinenzahl>*,
                                            maschinenzahl*, maschinenzahl*,
                                            maschinenzahl*, maschinenzahl*);
