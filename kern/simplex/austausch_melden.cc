#include "simplex_intern.h"

#include <cstdio>

// One "." per exchange, and the count on its own line after every 50th.
void austausch_melden(int32_t* schritte)
{
    (*schritte)++;
    printf(".");
    if (*schritte % 50 == 0) printf("%d\n", *schritte);
}
