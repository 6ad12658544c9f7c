#include "schranken.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

// Appends row q of the complete system to the working subset. The extra-row
// rules take a row once for every right side that selects it, so the subset
// can outgrow the Z rows it starts with; the working matrix and the row list
// then grow instead of being written past their end.
void arbeitszeile_anhaengen(schnellzustand* s, int q)
{
    if (s->W >= s->kapazitaet) {
        int64_t neu = 2 * s->kapazitaet;
        if (neu < 16) neu = 16;
        if (neu > INT32_MAX) neu = INT32_MAX;
        ZUSICHERUNG(neu > s->W);
        koeffizient** U = koeffizientenmatrix_anlegen(dimension{(int32_t)neu, s->n});
        ZUSICHERUNG_QUELLE(s->quelle, s->zeile, U != NULL);
        if (s->W > 0) memcpy(U[0], s->U[0], (size_t)s->W * (size_t)s->n * sizeof(koeffizient));
        koeffizientenmatrix_freigeben(s->U);
        s->U = U;
        int* zeilenwahl = (int*)realloc(s->zeilenwahl, (size_t)neu * sizeof(int));
        ZUSICHERUNG_QUELLE(s->quelle, s->zeile, zeilenwahl != NULL);
        s->zeilenwahl = zeilenwahl;
        s->kapazitaet = neu;
    }
    if (s->n > 0) memcpy(s->U[s->W], s->Ua[q], (size_t)s->n * sizeof(koeffizient));
    s->zeilenwahl[s->W] = q;
    s->W++;
}
