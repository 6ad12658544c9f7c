/*
 * Reads digits while keeping the position and column in step; a value over the limit still
 * consumes its whole run.
 */
#include "ergebnisdateien_intern.h"

#include <cctype>

zahlform zahl_lesen(textstelle* s, uint64_t grenze, uint64_t* wert, int* ziffern)
{
    uint64_t w = 0;
    int anzahl = 0, zu_gross = 0;
    while (s->pos < s->text->size() && isdigit((unsigned char)(*s->text)[s->pos])) {
        const unsigned ziffer = (unsigned)((*s->text)[s->pos] - '0');
        // Tests before multiplying, so w cannot wrap; grenze must be at least 9. With grenze 999
        // and w = 99, digit 9 gives 990 / 10 = 99 and passes.
        if (!zu_gross && w > (grenze - ziffer) / 10) zu_gross = 1;
        if (!zu_gross) w = 10 * w + ziffer;
        anzahl++;
        s->pos++;
        s->spalte++;
    }
    *wert = w;
    *ziffern = anzahl;
    if (anzahl == 0) return KEINE_ZAHL;
    return zu_gross ? ZAHL_ZU_GROSS : ZAHL;
}
