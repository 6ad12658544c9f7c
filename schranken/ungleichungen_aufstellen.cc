#include "schranken.h"

#include <cstdio>
#include <unistd.h>

koeffizient** ungleichungen_aufstellen(int m, dimension* dimU, int kopien)
{
    const int64_t bytes = ungleichungen_bytes(m, kopien);
    const int64_t speicher = (int64_t)sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE);
    koeffizient** U = NULL;
    if (speicher <= 0 || bytes <= speicher) U = ungleichungsmatrix_anlegen(m, dimU);
    if (U == NULL) {
        speicher_fehlt(m, bytes);
        return NULL;
    }
    printf("%d Ungleichungen aufgestellt: Programmzeit = %0.3f\n", dimU->zeilen, programmzeit());
    return U;
}
