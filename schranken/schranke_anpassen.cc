#include "schranken.h"

// Denominators are positive, so a/b < c/d exactly when a*d < c*b.
void schranke_anpassen(const cl_I* xZ, const cl_I* xN, int n, int maximieren,
                       cl_I* sZ, cl_I* sN)
{
    for (int k = 0; k < n; k++) {
        const cl_I links = xZ[k] * (*sN), rechts = xN[k] * (*sZ);
        if (maximieren ? links > rechts : links < rechts) {
            *sZ = xZ[k];
            *sN = xN[k];
        }
    }
}
