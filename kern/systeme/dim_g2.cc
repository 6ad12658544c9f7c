#include "systeme.h"

#include <cstdint>

// The g2 block of m; a row count that does not fit the row number of a
// dimension stops the program rather than wrap.
dimension dim_g2(int m)
{
    const int64_t anzahl = anzahl_g2(m);
    ZUSICHERUNG(anzahl <= INT32_MAX);
    dimension d;
    d.zeilen = (int32_t)anzahl;
    d.spalten = m / 2;
    return d;
}
