#include "schranken.h"

// Moves the running bound of the phase to w = wZ/wN when w is strictly
// smaller (minimum) or strictly greater (maximum); ties keep the bound found
// first. Denominators are positive, so cross-multiplying keeps the order.
// Returns 1 when the bound moved.
int schranke_verschieben(schnellzustand* s, int maximieren, const cl_I& wZ, const cl_I& wN)
{
    if (maximieren) {
        if (wZ * s->maximumN > wN * s->maximumZ) {
            s->maximumZ = wZ;
            s->maximumN = wN;
            return 1;
        }
    } else {
        if (wZ * s->minimumN < wN * s->minimumZ) {
            s->minimumZ = wZ;
            s->minimumN = wN;
            return 1;
        }
    }
    return 0;
}
