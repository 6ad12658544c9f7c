#include "schranken.h"

void ecken_leeren(cl_I** eckenZ, cl_I** eckenN, int n)
{
    for (int i = 0; i < n; i++)
        for (int k = 0; k < n; k++) {
            eckenZ[i][k] = 0;
            eckenN[i][k] = 0;
        }
}
