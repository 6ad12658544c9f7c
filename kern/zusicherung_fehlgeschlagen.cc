#include "kern.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Standard output is flushed first: abort() does not flush it, and the
// progress lines already printed tell the user how far a run got.
void zusicherung_fehlgeschlagen(const char* datei, unsigned zeile,
                                const char* bedingung)
{
    const char* name = strrchr(datei, '/');
    name = name ? name + 1 : datei;
    fflush(stdout);
    fprintf(stderr, "%s:%u: failed assertion `%s'\n", name, zeile, bedingung);
    fflush(stderr);
    abort();
}
