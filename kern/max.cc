/*
 * Returns the larger value; loese_mehrfach sizes its zerlegung with it.
 */
#include "kern.h"

int max(int a, int b)
{
    return a < b ? b : a;
}
