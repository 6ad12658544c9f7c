#include "systeme.h"

// Rows and columns as the generators count them, each product in 64 bits: m
// near the largest admissible value needs terabytes.
int64_t ungleichungen_bytes(int m, int kopien)
{
    const int64_t zeilen = anzahl_g2(m) + anzahl_g3(m), spalten = m / 2;
    return kopien * zeilen *
           (spalten * (int64_t)sizeof(koeffizient) + (int64_t)sizeof(koeffizient*));
}
