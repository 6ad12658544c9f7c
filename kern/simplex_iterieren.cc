#include "simplex_intern.h"

#include <cstdio>

namespace {

// One iteration's choice on the current basis: the entering column at
// non-basic position eintritt (-1: optimal) and the leaving basic position p
// (-1: unbounded). The basic values stay in xbZ/xbN of zahlen<T>(a). A
// machine-integer attempt returns as soon as it overflows, its choice unset.
struct primalwahl {
    int32_t eintritt, eintrittSpalte, p;
};

template <class T>
primalwahl primal_waehlen(simplexarbeit* a, const koeffizient* c, koeffizient** U,
                          dimension d, koeffizient** G, const koeffizient* b,
                          dimension dimG)
{
    simplexzahlen<T>& z = zahlen<T>(a);
    primalwahl w = {-1, 0, -1};
    // One elimination of the basis system serves the dual values, the basic
    // solution and the representation. When the basis system is singular, the
    // dual system is solved on its own and the basis system eliminated again.
    const dimension dimGB1 = {a->dimB1, a->dimB1};
    basismatrix_aufstellen<T>(a, U, d, G, dimG);
    const bool regulaer = zerlegen(z.GB1Z, z.GB1N, dimGB1, &z.basiszerlegung);
    if (uebergelaufen<T>()) return w;
    if (regulaer) {
        dualwerte_zerlegt<T>(a, c, d, dimG);
    } else {
        dualwerte<T>(a, c, U, d, G, dimG);  // overwrites the basis system
        basismatrix_aufstellen<T>(a, U, d, G, dimG);
        zerlegen(z.GB1Z, z.GB1N, dimGB1, &z.basiszerlegung);
    }

    T zZ, zN;
    for (int32_t e = 0; e < a->dimN1 && !uebergelaufen<T>(); e++) {
        const int32_t j = a->N1[e];
        if (w.eintritt >= 0 && j > w.eintrittSpalte) continue;
        spaltenpreis<T>(a, U, d, G, dimG, j, &zZ, &zN);
        if (zZ < T(c[j]) * zN) {
            w.eintritt = e;
            w.eintrittSpalte = j;
        }
    }
    if (uebergelaufen<T>()) return w;
    if (w.eintritt < 0) {
        for (int32_t f = 0; f < a->dimN2; f++) {
            const int32_t t = a->N2[f];
            if (!minusp(z.yZ[t - d.spalten])) continue;
            if (w.eintritt < 0 || t < w.eintrittSpalte) {
                w.eintritt = a->dimN1 + f;
                w.eintrittSpalte = t;
            }
        }
    }

    // The basic solution and the representation of the entering column
    // share the basis system and are solved together. Basic values still
    // valid after a degenerate exchange are not solved again.
    const bool neu = !z.wertegueltig;
    const int32_t rechts[2] = {-1, w.eintrittSpalte};
    const int32_t anzahl = (neu ? 1 : 0) + (w.eintritt < 0 ? 0 : 1);
    const int32_t* seiten = rechts + (neu ? 0 : 1);
    rechte_seiten_aufstellen<T>(a, U, d, G, b, dimG, seiten, anzahl);
    for (int32_t k = 0; k < anzahl && !uebergelaufen<T>(); k++)
        zerlegt_loesen(z.GB1Z, z.GB1N, &z.basiszerlegung, z.rsZ[k], z.rsN[k],
                       z.lsZ[k], z.lsN[k]);
    if (uebergelaufen<T>()) return w;
    if (neu) {
        basiswerte_uebernehmen<T>(a, U, d, 0);
        z.wertegueltig = regulaer;
    }
    if (w.eintritt < 0 || uebergelaufen<T>()) return w;
    // The B2 part of the representation only when the ratio test at a
    // degenerate vertex does not decide without it.
    const int32_t k = neu ? 1 : 0;
    for (int32_t l = 0; l < a->dimB1; l++) {
        z.xbZB1[l] = z.lsZ[k][l];
        z.xbNB1[l] = z.lsN[k][l];
    }
    w.p = quotiententest_entartet<T>(a, U, d, w.eintrittSpalte);
    if (w.p < 0 && !uebergelaufen<T>()) {
        schlupfwerte<T>(a, U, d, w.eintrittSpalte);
        w.p = quotiententest<T>(a, d, false, 0, 0);
    }
    return w;
}

// Before the exchange: after a degenerate one (leaving value 0) the basic
// values stay those of the new basis, otherwise they are solved again.
template <class T>
void nachfuehren(simplexarbeit* a, int32_t e, int32_t p)
{
    simplexzahlen<T>& z = zahlen<T>(a);
    if (z.wertegueltig && zerop(z.xbZ[p]))
        basiswerte_nachfuehren<T>(a, e, p);
    else
        z.wertegueltig = false;
}

}  // namespace

// Revised primal simplex with Bland's rule on the work state a, whose basis
// must be primal feasible. Each iteration solves the dual system, prices the
// non-basic columns (structural columns first, slacks only when no structural
// column improves; the smallest improving column number enters), solves for
// the basic values and, when a column enters, its representation. An
// iteration is computed in machine integers and, when a value leaves their
// range, the attempt stops there and the iteration is computed in cl_I. The
// step limit is tested before every iteration. Ends with the closing line.
int simplex_iterieren(simplexarbeit* a, const koeffizient* c, koeffizient** U,
                      dimension d, koeffizient** G, const koeffizient* b,
                      dimension dimG, int32_t* basis, cl_I* xZ, cl_I* xN,
                      int32_t* schritte, int32_t maxschritte)
{
    int ergebnis = -1;
    while (ergebnis < 0 && *schritte < maxschritte) {
        const int32_t dimB1 = a->dimB1, dimN2 = a->dimN2;
        const dimension dimGB1 = {dimB1, dimB1};
        ZUSICHERUNG_ARBEIT(a, dimG.zeilen <= dimB1);
        ZUSICHERUNG_ARBEIT(a, dimN2 <= (dimGB1.zeilen - dimG.zeilen));

        primalwahl w;
        const bool schnell = schnell_oder_exakt(
            [&](auto t) { w = primal_waehlen<decltype(t)>(a, c, U, d, G, b, dimG); });
        // Only the arrays of the kind that decided are up to date.
        if (schnell)
            a->exakt.wertegueltig = false;
        else
            a->schnell.wertegueltig = false;

        if (w.eintritt < 0) {
            ergebnis = 0;
            if (schnell)
                basis_zurueckschreiben<maschinenzahl>(a, d, basis, xZ, xN);
            else
                basis_zurueckschreiben<cl_I>(a, d, basis, xZ, xN);
            break;
        }
        if (w.p < 0) {
            ergebnis = 1;
            break;
        }
        if (schnell)
            nachfuehren<maschinenzahl>(a, w.eintritt, w.p);
        else
            nachfuehren<cl_I>(a, w.eintritt, w.p);
        basisaustausch(a, w.eintritt, w.p);
        austausch_melden(schritte);
    }
    if (*schritte < maxschritte) {
        printf("%d\n", *schritte);
    } else {
        printf("%d - Abbruch.\n", *schritte);
        ergebnis = 2;
    }
    return ergebnis;
}
