#include "simplex_intern.h"

// One elimination of A, then every right side solved with it. A and the
// right sides are destroyed. A singular system yields 0 for every component
// without pivot; an inconsistent one is not detected.
template <class T>
bool loese_mehrfach(T** AZ, T** AN, dimension d, T** BZ, T** BN,
                    int32_t anzahl, T** XZ, T** XN)
{
    zerlegung<T> Z;
    zerlegung_anlegen(&Z, max(d.zeilen, d.spalten));
    const bool regulaer = zerlegen(AZ, AN, d, &Z);
    for (int32_t s = 0; s < anzahl && !uebergelaufen<T>(); s++)
        zerlegt_loesen(AZ, AN, &Z, BZ[s], BN[s], XZ[s], XN[s]);
    zerlegung_freigeben(&Z);
    return regulaer;
}

template bool loese_mehrfach<cl_I>(cl_I**, cl_I**, dimension, cl_I**, cl_I**,
                                   int32_t, cl_I**, cl_I**);
template bool loese_mehrfach<maschinenzahl>(maschinenzahl**, maschinenzahl**,
                                            dimension, maschinenzahl**,
                                            maschinenzahl**, int32_t,
                                            maschinenzahl**, maschinenzahl**);
