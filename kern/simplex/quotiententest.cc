#include "simplex_intern.h"

// Primal ratio test: among the basic positions p with alpha_p > 0 (B1
// positions first, then B2; with nurbereich only those whose column lies in
// [von, bis)), the one with the smallest ratio xb_p / alpha_p, ties to the
// smaller column number. A B2 column always has a larger number than a B1
// column, so a B2 position never wins a tie against a B1 position.
template <class T>
int32_t quotiententest(simplexarbeit* a, dimension d, bool nurbereich,
                       int32_t von, int32_t bis)
{
    const simplexzahlen<T>& z = zahlen<T>(a);
    int32_t beste = -1, besteSpalte = 0;
    T tZ, tN, besterZ, besterN;
    const int32_t dimbasis = a->dimB1 + a->dimB2;
    for (int32_t p = 0; p < dimbasis; p++) {
        const bool inB1 = p < a->dimB1;
        const int32_t spalte = inB1 ? a->B1[p] : a->B2[p - a->dimB1];
        const T& alphaZ = inB1 ? z.xbZB1[p] : z.xbZB2[p - a->dimB1];
        const T& alphaN = inB1 ? z.xbNB1[p] : z.xbNB2[p - a->dimB1];
        if (!plusp(alphaZ)) continue;
        if (nurbereich && (spalte < von || spalte >= bis)) continue;
        tZ = z.xbZ[p] * alphaN;
        tN = z.xbN[p] * alphaZ;
        if (beste >= 0) {
            const int v = vergleich(tZ, besterN, besterZ, tN);
            if (v > 0) continue;
            if (v == 0 && (spalte >= besteSpalte || (!inB1 && besteSpalte < d.spalten)))
                continue;
        }
        beste = p;
        besteSpalte = spalte;
        besterZ = tZ;
        besterN = tN;
    }
    return beste;
}

template int32_t quotiententest<cl_I>(simplexarbeit*, dimension, bool, int32_t,
                                      int32_t);
template int32_t quotiententest<maschinenzahl>(simplexarbeit*, dimension, bool,
                                               int32_t, int32_t);
