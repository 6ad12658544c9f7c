#include "simplex_intern.h"

// The value array follows the list moves of basisaustausch: positions are B1
// positions, then B2 positions, so a list that grows or shrinks shifts the B2
// block by one.
template <class T>
void basiswerte_nachfuehren(simplexarbeit* a, int32_t e, int32_t p)
{
    simplexzahlen<T>& z = zahlen<T>(a);
    const bool ausN1 = e < a->dimN1;
    const bool ausB1 = p < a->dimB1;
    // The list of the slacks of value 0 loses a leaving slack and gains an
    // entering one; no other value changes.
    if (!ausB1) {
        const int32_t t = a->B2[p - a->dimB1], stelle = a->nullstelle[t];
        ZUSICHERUNG_ARBEIT(a, stelle >= 0);
        const int32_t letzte = a->nullschlupf.back();
        a->nullschlupf[stelle] = letzte;
        a->nullstelle[letzte] = stelle;
        a->nullschlupf.pop_back();
        a->nullstelle[t] = -1;
    }
    if (!ausN1) {
        const int32_t t = a->N2[e - a->dimN1];
        a->nullstelle[t] = (int32_t)a->nullschlupf.size();
        a->nullschlupf.push_back(t);
    }
    const int32_t dimB1 = a->dimB1, ende = a->dimB1 + a->dimB2;
    if (ausN1 == ausB1) {
        // the entering column takes the leaving column's position
    } else if (ausN1) {
        // B2 position p gets the last B2 value, then the B2 block moves up by
        // one to make room for the new last B1 position.
        z.xbZ[p] = z.xbZ[ende - 1];
        z.xbN[p] = z.xbN[ende - 1];
        for (int32_t q = ende - 1; q > dimB1; q--) {
            z.xbZ[q] = z.xbZ[q - 1];
            z.xbN[q] = z.xbN[q - 1];
        }
        p = dimB1;
    } else {
        // B1 position p gets the last B1 value, the B2 block moves down by
        // one, and the entering slack is the new last B2 position.
        z.xbZ[p] = z.xbZ[dimB1 - 1];
        z.xbN[p] = z.xbN[dimB1 - 1];
        for (int32_t q = dimB1 - 1; q < ende - 1; q++) {
            z.xbZ[q] = z.xbZ[q + 1];
            z.xbN[q] = z.xbN[q + 1];
        }
        p = ende - 1;
    }
    z.xbZ[p] = 0;
    z.xbN[p] = 1;
}

template void basiswerte_nachfuehren<cl_I>(simplexarbeit*, int32_t, int32_t);
template void basiswerte_nachfuehren<maschinenzahl>(simplexarbeit*, int32_t, int32_t);
