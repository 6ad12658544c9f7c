#include "kern.h"

#include <cstdint>

// Allocates and fills U = [g2 rows; g3 rows] for m. The number of rows is
// summed in 64 bits; a system too large for a dimension counts as memory that
// cannot be had.
koeffizient** ungleichungsmatrix(int m, dimension* dimU)
{
    const dimension d2 = dim_g2(m), d3 = dim_g3(m);
    const int64_t zeilen = (int64_t)d2.zeilen + d3.zeilen;
    dimension d;
    d.zeilen = zeilen <= INT32_MAX ? (int32_t)zeilen : 0;
    d.spalten = d2.spalten;
    koeffizient** U = zeilen <= INT32_MAX ? koeffizientenmatrix_anlegen(d) : NULL;
    ZUSICHERUNG(U != NULL);
    ZUSICHERUNG(U[0] != NULL);
    g2(m, U, d);
    if (d3.zeilen > 0) g3(m, U + d2.zeilen, d);
    *dimU = d;
    return U;
}
