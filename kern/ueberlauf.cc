#include "simplex_intern.h"

#include <cstdint>

// State of the machine-integer fast path of the simplex family.
bool ueberlauf = false;
int64_t schnellgrenze = INT64_MAX;
