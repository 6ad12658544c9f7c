#include "systeme.h"

// Egalitarian classes of the directions 0 .. m/2 - 1: direction i is
// represented by the direction ggT(i + 1, m) - 1.
void symmetrie_egalitaer(int m, int* symmetrie)
{
    const int n = m / 2;
    for (int i = 0; i < n; i++)
        symmetrie[i] = (int)cln::cl_I_to_uint(ggT(i + 1, m)) - 1;
}
