#include "simplex_intern.h"

#include <new>
#include <vector>

namespace {

// Room for anzahl entries: every array gets at least one.
size_t platz(int64_t anzahl) { return (size_t)(anzahl > 0 ? anzahl : 1); }

// The fraction arrays of one kind in z->werte, the rows of its matrices in
// z->zeilen; every array gets at least one entry. Every entry starts as 0.
template <class T>
void zahlen_anlegen(simplexzahlen<T>* z, int32_t kapB1, int32_t kapB2,
                    int32_t dimbasis, int64_t dualzeilen, bool mitdualwerten,
                    int32_t kapRechts)
{
    const size_t q = platz(kapB1), zeilen = 2 * q + 4 * platz(kapRechts);
    const size_t werte = 2 * q * q + 5 * q + 2 * platz(kapB2) + 2 * platz(dimbasis) +
                         (mitdualwerten ? 2 * platz(dualzeilen) + 2 * q : 0) +
                         4 * platz(kapRechts) * q;
    z->werte.assign(werte, T(0));
    z->zeilen.assign(zeilen, NULL);
    T* frei = z->werte.data();
    T** freieZeile = z->zeilen.data();
    auto vektor = [&](int64_t anzahl) {
        T* v = frei;
        frei += platz(anzahl);
        return v;
    };
    auto matrix = [&](int32_t anzahl, int32_t laenge) {
        T** M = freieZeile;
        freieZeile += platz(anzahl);
        for (size_t i = 0; i < platz(anzahl); i++) M[i] = vektor(laenge);
        return M;
    };
    z->GB1Z = matrix(kapB1, kapB1);
    z->GB1N = matrix(kapB1, kapB1);
    for (T** v : {&z->bB1Z, &z->bB1N, &z->xbZB1, &z->xbNB1, &z->xbGanz}) *v = vektor(kapB1);
    z->xbZB2 = vektor(kapB2);
    z->xbNB2 = vektor(kapB2);
    z->xbZ = vektor(dimbasis);
    z->xbN = vektor(dimbasis);
    z->yZ = mitdualwerten ? vektor(dualzeilen) : NULL;
    z->yN = mitdualwerten ? vektor(dualzeilen) : NULL;
    z->yZB1 = mitdualwerten ? vektor(kapB1) : NULL;
    z->yNB1 = mitdualwerten ? vektor(kapB1) : NULL;
    for (T*** M : {&z->rsZ, &z->rsN, &z->lsZ, &z->lsN}) *M = matrix(kapRechts, kapB1);
    zerlegung_anlegen(&z->basiszerlegung, kapB1);
    z->wertegueltig = false;
}

}  // namespace

// Sets up the work arrays of one simplex call and splits the start basis
// into B1 and B2 (in basis order) and N1 and N2 (ascending). The basis must
// hold d.zeilen + dimG.zeilen distinct column numbers in range: the list
// capacities rely on it, so it is asserted. The arrays are owned by the
// containers of the work state.
void simplexarbeit_anlegen(simplexarbeit* a, koeffizient** U, dimension d,
                           dimension dimG,
                           const int32_t* basis, int32_t dimbasis,
                           bool mitdualwerten, const char* quelle,
                           unsigned zeile)
{
    a->quelle = quelle;
    a->zeile = zeile;
    const int32_t spalten = d.spalten, zeilen = d.zeilen;
    const int64_t gesamt = (int64_t)spalten + zeilen;
    ZUSICHERUNG_ARBEIT(a, dimbasis == d.zeilen + dimG.zeilen);

    const int32_t kapB1 = min(spalten, dimbasis);
    const int32_t kapB2 = min(zeilen, dimbasis);
    const int32_t kapN2 = zeilen - max(0, dimbasis - spalten);
    // Right sides solved together: the primal routines take the basic
    // solution and one entering column, the dual simplex the basic solution
    // and every non-basic column.
    const int32_t kapRechts =
        mitdualwerten ? 2 : 1 + max(1, (int32_t)(gesamt - dimbasis));
    a->kapRechts = kapRechts;
    // U row by row as lists of its non-zero entries.
    int64_t besetzt = 0;
    for (int32_t k = 0; k < zeilen; k++)
        for (int32_t j = 0; j < spalten; j++)
            if (U[k][j] != 0) besetzt++;
    bool speicher_reicht = true;
    try {
        a->listen.assign(platz(kapB1) * 2 + platz(kapB2) + platz(spalten) * 2 +
                             platz(kapN2) + platz((int64_t)zeilen + 1) + platz(besetzt),
                         0);
        int32_t* frei = a->listen.data();
        auto liste = [&](int64_t anzahl) {
            int32_t* l = frei;
            frei += platz(anzahl);
            return l;
        };
        a->B1 = liste(kapB1);
        a->B2 = liste(kapB2);
        a->N1 = liste(spalten);
        a->N2 = liste(kapN2);
        a->nichtnull = liste(kapB1);
        a->zeilenanfang = liste((int64_t)zeilen + 1);
        a->zeilenspalte = liste(besetzt);
        a->b1stelle = liste(spalten);
        a->zeilenwerte.assign(platz(besetzt), 0);
        a->zeilenwert = a->zeilenwerte.data();
        zahlen_anlegen(&a->exakt, kapB1, kapB2, dimbasis, (int64_t)zeilen + dimG.zeilen,
                       mitdualwerten, kapRechts);
        zahlen_anlegen(&a->schnell, kapB1, kapB2, dimbasis, (int64_t)zeilen + dimG.zeilen,
                       mitdualwerten, kapRechts);
        basisinverse& I = a->inverse;
        I = basisinverse();
        if (mit_schnellweg && mitdualwerten) {
            I.kapazitaet = kapB1;
            I.A.assign((size_t)kapB1 * kapB1, 0);
            I.hilf.assign(kapB1, 0);
            I.hilf2.assign(kapB1, 0);
            I.stelle.assign(spalten, -1);
        }
        a->b2stelle.assign((size_t)gesamt, -1);
        a->nullstelle.assign((size_t)gesamt, -1);
        a->nullschlupf.clear();
        a->nullschlupf.reserve(kapB2);
    } catch (const std::bad_alloc&) {
        speicher_reicht = false;
    }
    ZUSICHERUNG_ARBEIT(a, speicher_reicht);
    {
        int32_t q = 0;
        for (int32_t k = 0; k < zeilen; k++) {
            a->zeilenanfang[k] = q;
            for (int32_t j = 0; j < spalten; j++)
                if (U[k][j] != 0) {
                    a->zeilenspalte[q] = j;
                    a->zeilenwert[q] = U[k][j];
                    q++;
                }
        }
        a->zeilenanfang[zeilen] = q;
        for (int32_t j = 0; j < spalten; j++) a->b1stelle[j] = -1;
    }

    // Column kinds while the basis is split: 1 basic, -1 non-basic.
    std::vector<signed char> spaltenart((size_t)gesamt, 0);
    a->negativ = 0;
    a->austausche = 0;
    a->dimB1 = a->dimB2 = a->dimN1 = a->dimN2 = 0;
    for (int32_t i = 0; i < dimbasis; i++) {
        const int32_t v = basis[i];
        ZUSICHERUNG_ARBEIT(a, v >= 0 && v < gesamt);
        ZUSICHERUNG_ARBEIT(a, spaltenart[v] == 0);
        spaltenart[v] = 1;
        if (v < spalten) {
            ZUSICHERUNG_ARBEIT(a, a->dimB1 < kapB1);
            a->B1[a->dimB1++] = v;
        } else {
            ZUSICHERUNG_ARBEIT(a, a->dimB2 < kapB2);
            a->b2stelle[v] = a->dimB2;
            a->B2[a->dimB2++] = v;
        }
    }
    for (int32_t t = 0; t < spalten; t++)
        if (spaltenart[t] == 0) {
            spaltenart[t] = -1;
            a->N1[a->dimN1++] = t;
        }
    for (int64_t t = spalten; t < gesamt; t++)
        if (spaltenart[t] == 0) {
            spaltenart[t] = -1;
            a->N2[a->dimN2++] = (int32_t)t;
        }
}
