/*
 * Fills row r with 0/0, which readers take as no value.
 */
#include "schranken.h"

void eckenzeile_leeren(cl_I** eckenZ, cl_I** eckenN, int r, int n)
{
    for (int k = 0; k < n; k++) {
        eckenZ[r][k] = 0;
        eckenN[r][k] = 0;
    }
}
