/*
 * Prints Z/N with 14 decimals; the casts keep 1/4 from truncating to 0.
 */
#include "bericht.h"

void wert_drucken_plot(uint32_t Z, uint32_t N)
{
    if (N == 1)
        printf("%1.14f", (double)Z);
    else
        printf("%1.14f", (double)Z / (double)N);
}
