#include "schranken.h"

#include <cstdlib>

// Makes room for at least anzahl entries in the basis list. The list is
// replaced by a shorter one when a start vertex comes from independent
// columns, and later corrections can need more entries than that.
void basisplatz_sichern(schnellzustand* s, int64_t anzahl)
{
    if (anzahl <= s->basiskapazitaet) return;
    int64_t neu = 2 * s->basiskapazitaet;
    if (neu < anzahl) neu = anzahl;
    int32_t* basis = (int32_t*)realloc(s->basis, (size_t)neu * sizeof(int32_t));
    ZUSICHERUNG_QUELLE(s->quelle, s->zeile, basis != NULL);
    s->basis = basis;
    s->basiskapazitaet = neu;
}
