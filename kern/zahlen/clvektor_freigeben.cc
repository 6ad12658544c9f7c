/*
 * Runs every entry's destructor and frees the array; NULL does nothing.
 */
#include "zahlen.h"

void clvektor_freigeben(cl_I* v)
{
    delete[] v;
}
