#include "zahlen.h"

#include <cstdlib>
#include <new>

// Every entry starts as the integer 0, so a fresh pair of such matrices holds
// 0/0, the mark of a cell without value.
cl_I** clmatrix_anlegen(dimension d)
{
    if (d.zeilen < 0 || d.spalten < 0) return NULL;
    const size_t zeilen = (size_t)d.zeilen, spalten = (size_t)d.spalten;
    const size_t eintraege = zeilen * spalten;
    if (spalten != 0 && eintraege / spalten != zeilen) return NULL;
    cl_I** M = (cl_I**)malloc((zeilen ? zeilen : 1) * sizeof(cl_I*));
    if (M == NULL) return NULL;
    M[0] = new (std::nothrow) cl_I[eintraege ? eintraege : 1];
    if (M[0] == NULL) {
        free(M);
        return NULL;
    }
    for (size_t i = 1; i < zeilen; i++) M[i] = M[0] + i * spalten;
    return M;
}
