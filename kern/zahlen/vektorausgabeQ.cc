#include "zahlen_intern.h"

#include <cstdio>

// Debugging print of a vector of fractions given as numerators and
// denominators: integers without their denominator 1.
int vektorausgabeQ(const int32_t* Z, const int32_t* N, int anzahl)
{
    for (int k = 0; k < anzahl; k++) {
        if (N[k] == 1)
            printf("%d\t", (int)Z[k]);
        else
            printf("%d/%d\t", (int)Z[k], (int)N[k]);
    }
    printf("\n");
    return 0;
}
