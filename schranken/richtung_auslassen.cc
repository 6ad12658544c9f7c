/*
 * Leaves direction r unsolved: empties its table row, after an optional line of output.
 */
#include "schranken.h"

#include <cstdio>

void richtung_auslassen(int r, int vertreter, int ankuendigen, cl_I** eckenZ,
                        cl_I** eckenN, int n)
{
    if (ankuendigen) printf("%d <-> %d (Richtung: %d)\n", r, vertreter, r);
    eckenzeile_leeren(eckenZ, eckenN, r, n);
}
