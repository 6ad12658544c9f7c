/*
 * Solves the current basis system for several right sides at once, leaving solution k in lsZ[k]
 * and lsN[k], where basiswerte_uebernehmen and darstellung_uebernehmen fetch it by the same k.
 */
#include "simplex_intern.h"

// The basis system is built and eliminated once (into basiszerlegung), and
// every right side is solved with that elimination.
template <class T>
bool basissystem_mehrfach(simplexarbeit* a, koeffizient** U, dimension d,
                          koeffizient** G, const koeffizient* b, dimension dimG,
                          const int32_t* spalten, int32_t anzahl)
{
    simplexzahlen<T>& z = zahlen<T>(a);
    basismatrix_aufstellen<T>(a, U, d, G, dimG);
    rechte_seiten_aufstellen<T>(a, U, d, G, b, dimG, spalten, anzahl);
    // The system is taken as square, so equations plus tight rows must number dimB1.
    const bool regulaer =
        zerlegen(z.GB1Z, z.GB1N, {a->dimB1, a->dimB1}, &z.basiszerlegung);
    // A singular matrix does not stop the solves, but an overflow does, so after a machine attempt
    // the caller must test uebergelaufen before reading any solution.
    for (int32_t k = 0; k < anzahl && !uebergelaufen<T>(); k++)
        zerlegt_loesen(z.GB1Z, z.GB1N, &z.basiszerlegung, z.rsZ[k], z.rsN[k], z.lsZ[k],
                       z.lsN[k]);
    return regulaer;
}

template bool basissystem_mehrfach<cl_I>(simplexarbeit*, koeffizient**, dimension,
                                         koeffizient**, const koeffizient*,
                                         dimension, const int32_t*, int32_t);
template bool basissystem_mehrfach<maschinenzahl>(simplexarbeit*, koeffizient**,
                                                  dimension, koeffizient**,
                                                  const koeffizient*, dimension,
                                                  const int32_t*, int32_t);
