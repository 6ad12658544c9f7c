#include "simplex_intern.h"

#include <cstdio>
#include <type_traits>

namespace {

// Iterations without the kept inverse after it could not be set up or carried
// over (a singular basis system, or values past the machine range).
constexpr int32_t inverse_wartezeit = 32;

// One iteration's choice on the current basis: the entering column at
// non-basic position eintritt (-1: optimal) and the leaving basic position p
// (-1: unbounded). The basic values stay in xbZ/xbN of zahlen<T>(a). A
// machine-integer attempt returns as soon as it overflows, its choice unset.
struct primalwahl {
    int32_t eintritt, eintrittSpalte, p;
};

// The products with the kept inverse A / D of the basis system, in machine
// integers: the fractions of one solve share the denominator |D|.
// Dual values: y (by row of the basis system) = c_B1^T A / D.
void dualwerte_invers(simplexarbeit* a, const koeffizient* c, dimension d,
                      dimension dimG)
{
    simplexzahlen<maschinenzahl>& z = a->schnell;
    basisinverse& I = a->inverse;
    const int32_t n = I.n, K = I.kapazitaet;
    const maschinenzahl vorzeichen = I.D < 0 ? -1 : 1, nenner = I.D < 0 ? -I.D : I.D;
    // Row by row of A (it is stored by rows): each sum takes its terms in
    // the order of l, as it would entry by entry.
    int64_t* S = I.hilf.data();
    for (int32_t i = 0; i < n; i++) S[i] = 0;
    uint64_t summe = 0;
    for (int32_t l = 0; l < n; l++) summe += betrag(c[a->B1[l]]);
    const bool ohneTest = im_bereich((unsigned __int128)summe * I.schranke);
    for (int32_t l = 0; l < n; l++) {
        const int64_t cl = c[a->B1[l]];
        if (cl == 0) continue;
        const int64_t* Al = &I.A[(size_t)l * K];
        if (ohneTest)
            for (int32_t i = 0; i < n; i++) S[i] += cl * Al[i];
        else
            for (int32_t i = 0; i < n; i++)
                S[i] = (maschinenzahl(S[i]) + maschinenzahl(cl) * maschinenzahl(Al[i])).w;
    }
    for (int32_t i = 0; i < n; i++) {
        const int32_t k = i < dimG.zeilen ? d.zeilen + i : a->N2[i - dimG.zeilen] - d.spalten;
        z.yZ[k] = vorzeichen * maschinenzahl(S[i]);
        z.yN[k] = nenner;
        // the structural columns are priced term by term, from reduced values
        if (a->dimN1 > 0) kuerze(&z.yZ[k], &z.yN[k]);
    }
}

// x = A r / D into xZ/xN for the right side r of rechte_seiten_aufstellen in
// rsZ[k] (denominators 1); each entry reduced when einzeln, else all of them
// by their common divisor with D.
void invers_loesen(simplexarbeit* a, int32_t k, bool einzeln,
                   maschinenzahl* xZ, maschinenzahl* xN)
{
    simplexzahlen<maschinenzahl>& z = a->schnell;
    const basisinverse& I = a->inverse;
    const int32_t n = I.n, K = I.kapazitaet;
    const maschinenzahl* r = z.rsZ[k];
    int32_t anzahl = 0;
    unsigned __int128 summe = 0;
    for (int32_t i = 0; i < n; i++)
        if (!zerop(r[i])) {
            a->nichtnull[anzahl++] = i;
            summe += betrag(r[i].w);
        }
    const bool ohneTest = im_bereich(summe * I.schranke);
    const int64_t vorzeichen = I.D < 0 ? -1 : 1;
    int64_t teiler = I.D < 0 ? -I.D : I.D;
    for (int32_t l = 0; l < n; l++) {
        const int64_t* Al = &I.A[(size_t)l * K];
        maschinenzahl S = 0;
        if (ohneTest)
            for (int32_t t = 0; t < anzahl; t++) {
                const int32_t i = a->nichtnull[t];
                S.w += r[i].w * Al[i];
            }
        else
            for (int32_t t = 0; t < anzahl; t++) {
                const int32_t i = a->nichtnull[t];
                S = S + r[i] * maschinenzahl(Al[i]);
            }
        xZ[l] = vorzeichen * S.w;
        if (!einzeln && teiler != 1) teiler = std::gcd(teiler, S.w);
    }
    const int64_t nenner = I.D < 0 ? -I.D : I.D;
    for (int32_t l = 0; l < n; l++) {
        if (einzeln) {
            xN[l] = nenner;
            kuerze(&xZ[l], &xN[l]);
        } else {
            xZ[l] = xZ[l].w / teiler;
            xN[l] = zerop(xZ[l]) ? 1 : nenner / teiler;
        }
    }
}

// mitInverse (machine integers only): the kept inverse of the regular basis
// system serves the dual values, the basic solution and the representation.
template <class T>
primalwahl primal_waehlen(simplexarbeit* a, const koeffizient* c, koeffizient** U,
                          dimension d, koeffizient** G, const koeffizient* b,
                          dimension dimG, bool mitInverse)
{
    simplexzahlen<T>& z = zahlen<T>(a);
    primalwahl w = {-1, 0, -1};
    // Without the kept inverse, one elimination of the basis system serves the
    // dual values, the basic solution and the representation. When the basis
    // system is singular, the dual system is solved on its own and the basis
    // system eliminated again.
    const dimension dimGB1 = {a->dimB1, a->dimB1};
    bool regulaer = true;
    if constexpr (std::is_same<T, maschinenzahl>::value) {
        if (mitInverse) dualwerte_invers(a, c, d, dimG);
    }
    if (!mitInverse) {
        basismatrix_aufstellen<T>(a, U, d, G, dimG);
        regulaer = zerlegen(z.GB1Z, z.GB1N, dimGB1, &z.basiszerlegung);
        if (uebergelaufen<T>()) return w;
        if (regulaer) {
            dualwerte_zerlegt<T>(a, c, d, dimG);
        } else {
            dualwerte<T>(a, c, U, d, G, dimG);  // overwrites the basis system
            basismatrix_aufstellen<T>(a, U, d, G, dimG);
            zerlegen(z.GB1Z, z.GB1N, dimGB1, &z.basiszerlegung);
        }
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
    for (int32_t k = 0; k < anzahl && !uebergelaufen<T>(); k++) {
        if constexpr (std::is_same<T, maschinenzahl>::value) {
            if (mitInverse) {
                // the basic values reduced one by one, as they are written back
                invers_loesen(a, k, neu && k == 0, z.lsZ[k], z.lsN[k]);
                continue;
            }
        }
        zerlegt_loesen(z.GB1Z, z.GB1N, &z.basiszerlegung, z.rsZ[k], z.rsN[k],
                       z.lsZ[k], z.lsN[k]);
    }
    if (uebergelaufen<T>()) return w;
    if (neu) {
        basiswerte_uebernehmen<T>(a, U, d, 0);
        // values left by an overflow are not the basic values: the next
        // attempt solves them again
        if (uebergelaufen<T>()) return w;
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
// iteration is computed in machine integers, from the inverse of the basis
// system kept over the exchanges while the basis system is regular, else from
// its elimination; when a value leaves their range, the attempt stops there
// and the iteration is computed the next way (the elimination, then cl_I).
// Every way gives the same values, so the same choices. The step limit is
// tested before every iteration. Ends with the closing line.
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

        // The kept inverse first; it is set up at the first iteration and
        // again inverse_wartezeit iterations after it was lost.
        primalwahl w;
        basisinverse& I = a->inverse;
        if (I.stand != a->austausche) I.gueltig = false;
        if (mit_schnellweg && !I.gueltig && I.kapazitaet > 0) {
            if (I.wartezeit > 0)
                I.wartezeit--;
            else if (!inverse_aufstellen(a, U, d, G, dimG))
                I.wartezeit = inverse_wartezeit;
        }
        bool schnell = false;
        if (mit_schnellweg && I.gueltig) {
            ueberlauf = false;
            w = primal_waehlen<maschinenzahl>(a, c, U, d, G, b, dimG, true);
            schnell = !ueberlauf;
            if (schnell) schnell_gerechnet++;
        }
        if (!schnell)
            schnell = schnell_oder_exakt([&](auto t) {
                w = primal_waehlen<decltype(t)>(a, c, U, d, G, b, dimG, false);
            });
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
        const bool gehalten = I.gueltig;
        inverse_nachfuehren(a, U, d, G, dimG, w.eintritt, w.p);
        if (gehalten && !I.gueltig) I.wartezeit = inverse_wartezeit;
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
