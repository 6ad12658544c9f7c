#include "schranken.h"

#include <cstdio>

koeffizient** ungleichungen_aufstellen(int m, dimension* dimU)
{
    koeffizient** U = ungleichungsmatrix(m, dimU);
    printf("%d Ungleichungen aufgestellt: Programmzeit = %0.3f\n", dimU->zeilen, programmzeit());
    return U;
}
