#include "simplex_intern.h"

// With R the eliminated A (upper triangular in pivot order) and M the product
// of the row operations, M A = R, so A^T y = c means R^T w = c and y = M^T w:
// forward substitution over the pivots, then the row operations transposed
// (pivot -= f * zeile) in reverse order.
template <class T>
void zerlegt_transponiert_loesen(T** AZ, T** AN, const zerlegung<T>* Z,
                                 const T* cZ, const T* cN, T* yZ, T* yN)
{
    const int n = Z->d.spalten;
    const int32_t *sz = Z->sz, *zz = Z->zz;
    auto nichtnull = [&](int zeile, int spalte) {
        return Z->nn[(size_t)zeile * n + spalte] != 0;
    };
    T neuN;
    for (int k = 0; k < n; k++) {
        if (uebergelaufen<T>()) return;
        const int spalte = sz[k], zeile = zz[k];
        yZ[zeile] = cZ[spalte];
        yN[zeile] = cN[spalte];
        for (int i = 0; i < k; i++) {
            const int rho = zz[i];
            if (!nichtnull(rho, spalte) || zerop(yZ[rho])) continue;
            abziehen(&yZ[zeile], &yN[zeile], AZ[rho][spalte], AN[rho][spalte], yZ[rho],
                     yN[rho]);
        }
        neuN = yN[zeile] * AZ[zeile][spalte];
        yZ[zeile] = yZ[zeile] * AN[zeile][spalte];
        yN[zeile] = neuN;
        kuerze(&yZ[zeile], &yN[zeile]);
    }
    for (int32_t s = Z->anzahlSchritte - 1; s >= 0; s--) {
        const int32_t rho = Z->schrittZeile[s], pi = Z->schrittPivot[s];
        if (zerop(yZ[rho])) continue;
        abziehen(&yZ[pi], &yN[pi], Z->fZ[s], Z->fN[s], yZ[rho], yN[rho]);
        if (uebergelaufen<T>()) return;
    }
}

template void zerlegt_transponiert_loesen<cl_I>(cl_I**, cl_I**, const zerlegung<cl_I>*,
                                                const cl_I*, const cl_I*, cl_I*, cl_I*);
template void zerlegt_transponiert_loesen<maschinenzahl>(
    maschinenzahl**, maschinenzahl**, const zerlegung<maschinenzahl>*,
    const maschinenzahl*, const maschinenzahl*, maschinenzahl*, maschinenzahl*);
