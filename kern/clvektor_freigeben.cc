/*
 * Releases an array made with new cl_I[]; null is allowed, malloc memory is not.
 */
#include "kern.h"

void clvektor_freigeben(cl_I* v)
{
    delete[] v;
}
