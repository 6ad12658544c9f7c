#include "systeme_intern.h"

// Number of entries primteiler writes for n: the distinct prime divisors of n,
// and 1 for n = 1.
int dim_primteiler(int n)
{
    int pt[16];
    return primteiler_suchen(n, pt);
}
