/*
 * Prints a failed assertion to stderr, with directories cut from the file name, and returns to its
 * caller.
 */
#include "programm.h"

#include <cstdio>
#include <cstring>

void zusicherung_melden(const char* datei, unsigned zeile, const char* bedingung)
{
    const char* name = strrchr(datei, '/');
    name = name ? name + 1 : datei;
    fflush(stdout);
    fprintf(stderr, "%s:%u: failed assertion `%s'\n", name, zeile, bedingung);
    fflush(stderr);
}
