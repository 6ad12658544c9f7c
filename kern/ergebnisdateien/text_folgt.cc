#include "ergebnisdateien_intern.h"

#include <cstring>

// The words of the summary hold no newline, so the line stays.
int text_folgt(textstelle* s, const char* wort)
{
    const size_t laenge = strlen(wort);
    if (s->text->compare(s->pos, laenge, wort) != 0) return 0;
    s->pos += laenge;
    s->spalte += (int64_t)laenge;
    return 1;
}
