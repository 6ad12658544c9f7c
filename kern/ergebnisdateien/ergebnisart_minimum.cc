/*
 * Yields 1 for the two minimum kinds and 0 for any other value.
 */
#include "ergebnisdateien.h"

int ergebnisart_minimum(ergebnisart art)
{
    return art == E_MIN || art == VE_MIN;
}
