#include "systeme_intern.h"

// Writes the distinct prime divisors of n in ascending order into pt (which
// holds dim_primteiler(n) entries); for n = 1 the single entry 1.
int primteiler(int n, int* pt)
{
    primteiler_suchen(n, pt);
    return 0;
}
