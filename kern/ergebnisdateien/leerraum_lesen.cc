/*
 * Advances the scanner over white space; a newline starts the next line at column 1, while a tab
 * counts as one column.
 */
#include "ergebnisdateien_intern.h"

#include <cctype>

int leerraum_lesen(textstelle* s)
{
    int anzahl = 0;
    while (s->pos < s->text->size() && isspace((unsigned char)(*s->text)[s->pos])) {
        if ((*s->text)[s->pos] == '\n') {
            s->zeile++;
            s->spalte = 1;
        } else {
            s->spalte++;
        }
        s->pos++;
        anzahl++;
    }
    return anzahl;
}
