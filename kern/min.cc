/*
 * Returns the smaller value; linearunabhaengigespalten bounds its pivot steps with it.
 */
#include "kern.h"

int min(int a, int b)
{
    return a < b ? a : b;
}
