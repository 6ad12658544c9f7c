/*
 * Prints Z/N as passed, without reducing; 3/1 gives 3, 6/4 stays 6/4.
 */
#include "bericht.h"

void wert_drucken(uint32_t Z, uint32_t N, const char* trenner)
{
    if (N == 1)
        printf("%u%s", Z, trenner);
    else
        printf("%u/%u%s", Z, N, trenner);
}
