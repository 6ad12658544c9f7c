#include "schranken.h"

// Counts the rows of the complete system violated at the current vertex, in
// ascending row order; with grenze > 0 the count stops at grenze.
int32_t verletzte_zeilen_zaehlen(const schnellzustand* s, int32_t grenze)
{
    int32_t anzahl = 0;
    for (int32_t q = 0; q < s->dimUa.zeilen; q++) {
        if (zeile_verletzt(s->Ua[q], s->n, s->xZ, s->xN)) {
            anzahl++;
            if (grenze > 0 && anzahl >= grenze) break;
        }
    }
    return anzahl;
}
