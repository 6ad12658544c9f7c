/*
 * Prints a fraction in math mode, but a whole number (N == 1) plain.
 */
#include "bericht.h"

void wert_drucken_latex(uint32_t Z, uint32_t N)
{
    if (N == 1)
        printf("%u", Z);
    else
        printf("$\\frac{%u}{%u}$", Z, N);
}
