#include "simplex_intern.h"

#include <cstdint>

// Set by the machine-integer fast path of the simplex family when a value
// leaves its range.
bool ueberlauf = false;
