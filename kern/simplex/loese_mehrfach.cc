#include "simplex_intern.h"

// One elimination of A, then every right side solved with it. A and the
// right sides are destroyed. A singular system yields 0 for every component
// without pivot; an inconsistent one is not detected.
void loese_mehrfach(cl_I** AZ, cl_I** AN, dimension d, cl_I** BZ, cl_I** BN,
                    int32_t anzahl, cl_I** XZ, cl_I** XN)
{
    zerlegung<cl_I> Z;
    zerlegung_anlegen(&Z, max(d.zeilen, d.spalten));
    zerlegen(AZ, AN, d, &Z);
    for (int32_t s = 0; s < anzahl; s++) zerlegt_loesen(AZ, AN, &Z, BZ[s], BN[s], XZ[s], XN[s]);
    zerlegung_freigeben(&Z);
}
