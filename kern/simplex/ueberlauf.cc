#include "simplex_intern.h"

#include <cstdint>

// State of the machine-integer fast path of the simplex family: the overflow
// mark of the current iteration and the counts of iterations by arithmetic.
bool ueberlauf = false;
int64_t schnell_gerechnet = 0, exakt_gerechnet = 0;
