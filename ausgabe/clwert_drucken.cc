/*
 * Prints an exact fraction in decimal through dezimaltext, leaving out a denominator of 1.
 */
#include "bericht.h"

void clwert_drucken(const cl_I& Z, const cl_I& N, int latex)
{
    if (N == 1)
        printf("%s", dezimaltext(Z).c_str());
    else if (latex)
        printf("\\frac{%s}{%s}", dezimaltext(Z).c_str(), dezimaltext(N).c_str());
    else
        printf("%s/%s", dezimaltext(Z).c_str(), dezimaltext(N).c_str());
}
