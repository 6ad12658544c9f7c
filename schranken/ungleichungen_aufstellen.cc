/*
 * Builds the inequality matrix and, only on success, prints its row count and the program time.
 */
#include "schranken.h"

#include <cstdio>

koeffizient** ungleichungen_aufstellen(int m, dimension* dimU, int kopien)
{
    koeffizient** U = ungleichungsmatrix_halten(m, dimU, kopien);
    if (U == NULL) return NULL;
    printf("%d Ungleichungen aufgestellt: Programmzeit = %0.3f\n", dimU->zeilen, programmzeit());
    // The caller now owns U and releases it with koeffizientenmatrix_freigeben.
    return U;
}
