// The routines of the numbers that only the core and its tests use.
#ifndef ZAHLEN_INTERN_H
#define ZAHLEN_INTERN_H

#include "zahlen.h"

int max(int a, int b);  // the larger of a and b
// Debugging print of anzahl fractions Z[i]/N[i] on one line; returns 0.
int vektorausgabeQ(const int32_t* Z, const int32_t* N, int anzahl);

#endif
