/*
 * Lets the readers refuse "12x" instead of taking it as 12.
 */
#include "ergebnisdateien_intern.h"

#include <cctype>

int wertende(const textstelle* s)
{
    return s->pos >= s->text->size() || isspace((unsigned char)(*s->text)[s->pos]);
}
