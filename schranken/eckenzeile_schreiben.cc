/*
 * Copies a vertex into row r; the source may be another row of the same tables.
 */
#include "schranken.h"

void eckenzeile_schreiben(cl_I** eckenZ, cl_I** eckenN, int r, const cl_I* xZ,
                          const cl_I* xN, int n)
{
    for (int k = 0; k < n; k++) {
        eckenZ[r][k] = xZ[k];
        eckenN[r][k] = xN[k];
    }
}
