/*
 * Returns the larger int; max(3, 7) takes b, giving 7.
 */
#include "zahlen_intern.h"

int max(int a, int b)
{
    return a < b ? b : a;
}
