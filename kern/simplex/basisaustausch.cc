#include "simplex_intern.h"

// Exchanges the non-basic column at non-basic position e (N1[e], or
// N2[e - dimN1]) with the basic column at basic position p (B1[p], or
// B2[p - dimB1]). When a list loses an entry its last entry takes the freed
// place; the lists are never sorted, so their order records the exchanges.
void basisaustausch(simplexarbeit* a, int32_t e, int32_t p)
{
    const bool ausN1 = e < a->dimN1;
    const bool ausB1 = p < a->dimB1;
    a->austausche++;
    if (ausN1 && ausB1) {
        const int32_t eintretend = a->N1[e];
        a->N1[e] = a->B1[p];
        a->B1[p] = eintretend;
    } else if (ausN1) {
        const int32_t k = p - a->dimB1;
        const int32_t eintretend = a->N1[e];
        a->N2[a->dimN2++] = a->B2[k];
        a->B2[k] = a->B2[--a->dimB2];
        a->b2stelle[a->B2[k]] = k;
        a->B1[a->dimB1++] = eintretend;
        a->N1[e] = a->N1[--a->dimN1];
    } else if (ausB1) {
        const int32_t f = e - a->dimN1;
        const int32_t eintretend = a->N2[f];
        a->N1[a->dimN1++] = a->B1[p];
        a->B1[p] = a->B1[--a->dimB1];
        a->b2stelle[eintretend] = a->dimB2;
        a->B2[a->dimB2++] = eintretend;
        a->N2[f] = a->N2[--a->dimN2];
    } else {
        const int32_t f = e - a->dimN1;
        const int32_t k = p - a->dimB1;
        const int32_t eintretend = a->N2[f];
        a->N2[f] = a->B2[k];
        a->B2[k] = eintretend;
        a->b2stelle[eintretend] = k;
    }
}
