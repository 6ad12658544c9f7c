#include "programm.h"

#include <cstdlib>

// Standard output is flushed first: abort() does not flush it, and the
// progress lines already printed tell the user how far a run got.
void zusicherung_fehlgeschlagen(const char* datei, unsigned zeile,
                                const char* bedingung)
{
    zusicherung_melden(datei, zeile, bedingung);
    abort();
}
