/*
 * Releases a cl_I matrix, entries by delete[], row pointers by free; NULL is ignored.
 */
#include "zahlen.h"

#include <cstdlib>

void clmatrix_freigeben(cl_I** M)
{
    if (M == NULL) return;
    delete[] M[0];
    free(M);
}
