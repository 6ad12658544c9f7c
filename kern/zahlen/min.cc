/*
 * Returns the smaller int; min(3, 7) takes a, giving 3.
 */
#include "zahlen.h"

int min(int a, int b)
{
    return a < b ? a : b;
}
