#include "systeme_intern.h"

#include <cstdint>

// Allocates and fills U = [g2 rows; g3 rows] for m, or returns NULL when the
// memory cannot be had. The number of rows is summed in 64 bits; a system too
// large for a dimension counts as memory that cannot be had.
koeffizient** ungleichungsmatrix_anlegen(int m, dimension* dimU)
{
    const dimension d2 = dim_g2(m), d3 = dim_g3(m);
    const int64_t zeilen = (int64_t)d2.zeilen + d3.zeilen;
    if (zeilen > INT32_MAX) return NULL;
    const dimension d = {(int32_t)zeilen, d2.spalten};
    koeffizient** U = koeffizientenmatrix_anlegen(d);
    if (U == NULL) return NULL;
    g2(m, U, d);
    if (d3.zeilen > 0) g3(m, U + d2.zeilen, d);
    *dimU = d;
    return U;
}
