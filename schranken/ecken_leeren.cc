/*
 * Sets the first n rows of both vertex tables to 0/0.
 */
#include "schranken.h"

void ecken_leeren(cl_I** eckenZ, cl_I** eckenN, int n)
{
    for (int i = 0; i < n; i++) eckenzeile_leeren(eckenZ, eckenN, i, n);
}
