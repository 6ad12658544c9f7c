#include "zahlen.h"

#include <cstdlib>

// Row pointers and block are allocated so that row 0 always points to the
// block, also for a matrix without rows, which koeffizientenmatrix_freigeben
// relies on.
koeffizient** koeffizientenmatrix_anlegen(dimension d)
{
    if (d.zeilen < 0 || d.spalten < 0) return NULL;
    const size_t zeilen = (size_t)d.zeilen, spalten = (size_t)d.spalten;
    const size_t eintraege = zeilen * spalten;
    if (spalten != 0 && eintraege / spalten != zeilen) return NULL;
    koeffizient** M = (koeffizient**)malloc((zeilen ? zeilen : 1) * sizeof(koeffizient*));
    if (M == NULL) return NULL;
    M[0] = (koeffizient*)calloc(eintraege ? eintraege : 1, sizeof(koeffizient));
    if (M[0] == NULL) {
        free(M);
        return NULL;
    }
    for (size_t i = 1; i < zeilen; i++) M[i] = M[0] + i * spalten;
    return M;
}
