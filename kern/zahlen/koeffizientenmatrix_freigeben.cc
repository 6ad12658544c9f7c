/*
 * Frees the entry block through M[0], then the row pointers; NULL is ignored.
 */
#include "zahlen.h"

#include <cstdlib>

void koeffizientenmatrix_freigeben(koeffizient** M)
{
    if (M == NULL) return;
    free(M[0]);
    free(M);
}
