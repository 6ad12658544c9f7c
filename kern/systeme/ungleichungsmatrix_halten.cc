#include "systeme_intern.h"

#include <cstdint>
#include <unistd.h>

// Asks for the memory only when kopien matrices of this size fit the machine's
// physical memory: beyond it an allocation may succeed and the process be
// killed later, when the pages are touched.
koeffizient** ungleichungsmatrix_halten(int m, dimension* dimU, int kopien)
{
    const int64_t bytes = ungleichungen_bytes(m, kopien);
    const int64_t speicher = (int64_t)sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE);
    koeffizient** U = NULL;
    if (speicher <= 0 || bytes <= speicher) U = ungleichungsmatrix_anlegen(m, dimU);
    if (U == NULL) speicher_fehlt(m, bytes);
    return U;
}
