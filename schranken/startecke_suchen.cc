#include "schranken.h"

// Start vertex of the working problem (its W rows, the kept equations) from
// the auxiliary problem. The basis list grows there when the result needs
// more room than it has.
int startecke_suchen(schnellzustand* s, int32_t maxschritte)
{
    return hilfsproblem(s->U, dimension{s->W, s->n}, s->G, s->b, s->dimG, maxschritte,
                        &s->basis, &s->basiskapazitaet);
}
