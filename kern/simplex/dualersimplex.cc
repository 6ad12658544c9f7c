#include "simplex_intern.h"

#include <cstdio>
#include <cstdlib>

namespace {

// One iteration's choice on the current basis: the leaving basic position r
// (-1: primal feasible) and the entering non-basic position beste (-1: no
// column can enter). rechts lists the right sides solved together: the basic
// solution, then every non-basic column (N1, then N2). A machine-integer
// attempt returns as soon as it overflows, its choice unset.
struct dualwahl {
    int32_t r, beste;
};

template <class T>
dualwahl dual_waehlen(simplexarbeit* a, const koeffizient* c, koeffizient** U,
                      dimension d, koeffizient** G, const koeffizient* b,
                      dimension dimG, const int32_t* rechts)
{
    const simplexzahlen<T>& z = zahlen<T>(a);
    const int32_t dimN1 = a->dimN1, dimN = a->dimN1 + a->dimN2;
    dualwahl w = {-1, -1};
    basissystem_mehrfach<T>(a, U, d, G, b, dimG, rechts, 1 + dimN);
    if (uebergelaufen<T>()) return w;
    basiswerte_uebernehmen<T>(a, U, d, 0);
    if (uebergelaufen<T>()) return w;

    int32_t rSpalte = 0;
    for (int32_t p = 0; p < a->dimB1 + a->dimB2; p++) {
        if (!minusp(z.xbZ[p])) continue;
        const int32_t spalte = p < a->dimB1 ? a->B1[p] : a->B2[p - a->dimB1];
        if (w.r < 0 || spalte < rSpalte) {
            w.r = p;
            rSpalte = spalte;
        }
    }
    if (w.r < 0) return w;
    const int32_t r = w.r;

    int32_t besteSpalte = 0;
    T zZ, zN, sZ, sN, qZ, qN, PZ, QN;
    for (int32_t e = 0; e < dimN && !uebergelaufen<T>(); e++) {
        const int32_t j = rechts[1 + e];
        const T* alphaZB1 = z.lsZ[1 + e];
        const T* alphaNB1 = z.lsN[1 + e];
        // alpha_r: a B1 entry of the solution, or for the basic slack of
        // row k the value a_kj - U[k] . alpha_B1.
        if (r < a->dimB1) {
            sZ = alphaZB1[r];
            sN = alphaNB1[r];
        } else {
            const koeffizient* zeile = U[a->B2[r - a->dimB1] - d.spalten];
            sZ = 0;
            sN = 1;
            for (int32_t l = 0; l < a->dimB1; l++) {
                const koeffizient u = zeile[a->B1[l]];
                if (u == 0 || zerop(alphaZB1[l])) continue;
                summand_addieren(&sZ, &sN, u, alphaZB1[l], alphaNB1[l]);
            }
            const koeffizient akj = j < d.spalten ? zeile[j] : 0;
            if (akj != 0) {
                sZ = T(akj) * sN - sZ;
                kuerze(&sZ, &sN);
            } else {
                sZ = -sZ;
            }
        }
        if (!minusp(sZ)) continue;

        // delta_j = c_B1 . alpha_B1 - c_j
        zZ = 0;
        zN = 1;
        for (int32_t l = 0; l < a->dimB1; l++) {
            const koeffizient cl = c[a->B1[l]];
            if (cl == 0 || zerop(alphaZB1[l])) continue;
            summand_addieren(&zZ, &zN, cl, alphaZB1[l], alphaNB1[l]);
        }
        if (j < d.spalten && c[j] != 0) {
            zZ = zZ - T(c[j]) * zN;
            kuerze(&zZ, &zN);
        }
        // q_j = delta_j / (-alpha_r), unreduced, with negative denominator.
        qZ = -zZ * sN;
        qN = zN * sZ;

        bool nehmen;
        if (w.beste < 0) {
            nehmen = true;
        } else {
            const int v = vergleich(qZ, QN, PZ, qN);
            const bool kleiner = v < 0, gleich = v == 0;
            if (e >= dimN1 && w.beste < dimN1)
                nehmen = kleiner;
            else
                nehmen = kleiner || (gleich && j < besteSpalte);
        }
        if (nehmen) {
            w.beste = e;
            besteSpalte = j;
            PZ = qZ;
            QN = qN;
        }
    }
    return w;
}

}  // namespace

// Dual simplex from a dual feasible basis: while some basic value is negative,
// the negative basic column with the smallest number leaves, and of the
// non-basic columns with a negative entry in its row the one with the smallest
// ratio delta_j / (-alpha_r) enters, ties to the smaller column number. An
// iteration is computed in machine integers and, when a value leaves their
// range, the attempt stops there and the iteration is computed in cl_I.
// 0: the basis is primal feasible, basis and vertex are written back;
// 1: a negative basic variable has no entering column, the constraints have no
// feasible point, and basis, xZ, xN are left as passed.
int dualersimplex(const koeffizient* c, koeffizient** U, dimension d,
                  koeffizient** G, const koeffizient* b, dimension dimG,
                  int32_t* basis, int32_t dimbasis, cl_I* xZ, cl_I* xN,
                  int32_t* schritte)
{
    *schritte = 0;
    simplexarbeit a;
    simplexarbeit_anlegen(&a, U, d, dimG, basis, dimbasis, false, __FILE__, __LINE__);
    int32_t* rechts =
        (int32_t*)malloc(sizeof(int32_t) * (size_t)(a.kapRechts > 0 ? a.kapRechts : 1));
    ZUSICHERUNG(rechts != NULL);

    int ergebnis = -1;
    while (ergebnis < 0) {
        const int32_t dimN1 = a.dimN1, dimN = a.dimN1 + a.dimN2;
        rechts[0] = -1;
        for (int32_t e = 0; e < dimN; e++)
            rechts[1 + e] = e < dimN1 ? a.N1[e] : a.N2[e - dimN1];

        dualwahl w;
        const bool schnell = schnell_oder_exakt(
            [&](auto t) { w = dual_waehlen<decltype(t)>(&a, c, U, d, G, b, dimG, rechts); });

        if (w.r < 0) {
            ergebnis = 0;
            if (schnell)
                basis_zurueckschreiben<maschinenzahl>(&a, d, basis, xZ, xN);
            else
                basis_zurueckschreiben<cl_I>(&a, d, basis, xZ, xN);
            break;
        }
        if (w.beste < 0) {
            ergebnis = 1;
            break;
        }
        basisaustausch(&a, w.beste, w.r);
        austausch_melden(schritte);
    }

    free(rechts);
    simplexarbeit_freigeben(&a);
    printf("%d\n", *schritte);
    return ergebnis;
}
