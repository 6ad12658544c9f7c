/*
 * Builds the state on which the simplex loops run: exact numbers in a->exakt and machine integers
 * in a->schnell, sized alike so that an iteration can be computed in either, and index lists
 * common to both. The sizes are fixed first, from the most structural columns and slacks that a
 * basis of dimbasis columns can hold, so they also fit after exchanges. U is then copied into
 * sparse rows. The start basis is read last, checked entry by entry and distributed over the four
 * lists.
 */
#include "simplex_intern.h"

#include <cstdlib>

// Allocates the work arrays of one simplex call and splits the start basis
// into B1 and B2 (in basis order) and N1 and N2 (ascending). The basis must
// hold d.zeilen + dimG.zeilen distinct column numbers in range: the list
// capacities rely on it, so it is asserted.
void simplexarbeit_anlegen(simplexarbeit* a, koeffizient** U, dimension d,
                           dimension dimG,
                           const int32_t* basis, int32_t dimbasis,
                           bool mitdualwerten, const char* quelle,
                           unsigned zeile)
{
    a->quelle = quelle;
    a->zeile = zeile;
    const int32_t spalten = d.spalten, zeilen = d.zeilen;
    // Columns 0 to spalten - 1 are structural; spalten + k is the slack of row k of U. The sum is
    // formed in 64 bits so that it cannot overflow.
    const int64_t gesamt = (int64_t)spalten + zeilen;
    ZUSICHERUNG_ARBEIT(a, dimbasis == d.zeilen + dimG.zeilen);

    // With 3 columns, 4 rows in U and 1 in G, dimbasis is 5: at most 3 structural columns and 4
    // slacks are basic. At least 5 - 3 = 2 slacks must then be basic, which leaves at most 4 - 2 =
    // 2 for N2.
    const int32_t kapB1 = min(spalten, dimbasis);
    const int32_t kapB2 = min(zeilen, dimbasis);
    const int32_t kapN2 = zeilen - max(0, dimbasis - spalten);
    // malloc(0) may return NULL; every list gets at least one entry.
    auto liste = [](int64_t anzahl) {
        return (int32_t*)malloc(sizeof(int32_t) * (size_t)(anzahl > 0 ? anzahl : 1));
    };

    int32_t* spaltenart = NULL;
    if (!mitdualwerten) {
        spaltenart = liste(gesamt);
        ZUSICHERUNG_ARBEIT(a, spaltenart != NULL);
    }
    // Dual values exist only on request, otherwise these pointers stay NULL. yZ and yN hold the
    // rows of U first, then those of G from index zeilen on.
    cl_I *yZ = NULL, *yN = NULL, *yZB1 = NULL, *yNB1 = NULL;
    if (mitdualwerten) {
        yZ = clvektor_anlegen((int64_t)zeilen + dimG.zeilen);
        ZUSICHERUNG_ARBEIT(a, yZ != NULL);
        yN = clvektor_anlegen((int64_t)zeilen + dimG.zeilen);
        ZUSICHERUNG_ARBEIT(a, yN != NULL);
        yZB1 = clvektor_anlegen(kapB1);
        ZUSICHERUNG_ARBEIT(a, yZB1 != NULL);
        yNB1 = clvektor_anlegen(kapB1);
        ZUSICHERUNG_ARBEIT(a, yNB1 != NULL);
    }
    int32_t* B1 = liste(kapB1);
    ZUSICHERUNG_ARBEIT(a, B1 != NULL);
    int32_t* B2 = liste(kapB2);
    ZUSICHERUNG_ARBEIT(a, B2 != NULL);
    int32_t* N1 = liste(spalten);
    ZUSICHERUNG_ARBEIT(a, N1 != NULL);
    int32_t* N2 = liste(kapN2);
    ZUSICHERUNG_ARBEIT(a, N2 != NULL);
    cl_I** GB1Z = clmatrix_anlegen({kapB1, kapB1});
    ZUSICHERUNG_ARBEIT(a, GB1Z != NULL);
    cl_I** GB1N = clmatrix_anlegen({kapB1, kapB1});
    ZUSICHERUNG_ARBEIT(a, GB1N != NULL);
    cl_I* bB1Z = clvektor_anlegen(kapB1);
    ZUSICHERUNG_ARBEIT(a, bB1Z != NULL);
    cl_I* bB1N = clvektor_anlegen(kapB1);
    ZUSICHERUNG_ARBEIT(a, bB1N != NULL);
    cl_I* xbZB1 = clvektor_anlegen(kapB1);
    ZUSICHERUNG_ARBEIT(a, xbZB1 != NULL);
    cl_I* xbNB1 = clvektor_anlegen(kapB1);
    ZUSICHERUNG_ARBEIT(a, xbNB1 != NULL);
    cl_I* xbZB2 = clvektor_anlegen(kapB2);
    ZUSICHERUNG_ARBEIT(a, xbZB2 != NULL);
    cl_I* xbNB2 = clvektor_anlegen(kapB2);
    ZUSICHERUNG_ARBEIT(a, xbNB2 != NULL);
    cl_I* xbZ = clvektor_anlegen(dimbasis);
    ZUSICHERUNG_ARBEIT(a, xbZ != NULL);
    cl_I* xbN = clvektor_anlegen(dimbasis);
    ZUSICHERUNG_ARBEIT(a, xbN != NULL);
    int32_t* nichtnull = liste(kapB1);
    ZUSICHERUNG_ARBEIT(a, nichtnull != NULL);
    cl_I* xbGanz = clvektor_anlegen(kapB1);
    ZUSICHERUNG_ARBEIT(a, xbGanz != NULL);
    // U row by row as lists of its non-zero entries.
    int64_t besetzt = 0;
    // The entries are counted first so that the lists below can be allocated at their final size.
    for (int32_t k = 0; k < zeilen; k++)
        for (int32_t j = 0; j < spalten; j++)
            if (U[k][j] != 0) besetzt++;
    // One entry more than there are rows: row k occupies the places from zeilenanfang[k] up to,
    // but not including, zeilenanfang[k + 1]. The rows (0 5 2), (0 0 0), (7 0 0) give the starts
    // 0, 2, 2, 3, the columns 1, 2, 0 and the values 5, 2, 7.
    int32_t* zeilenanfang = liste((int64_t)zeilen + 1);
    ZUSICHERUNG_ARBEIT(a, zeilenanfang != NULL);
    int32_t* zeilenspalte = liste(besetzt);
    ZUSICHERUNG_ARBEIT(a, zeilenspalte != NULL);
    koeffizient* zeilenwert =
        (koeffizient*)malloc(sizeof(koeffizient) * (size_t)(besetzt > 0 ? besetzt : 1));
    ZUSICHERUNG_ARBEIT(a, zeilenwert != NULL);
    int32_t* b1stelle = liste(spalten);
    ZUSICHERUNG_ARBEIT(a, b1stelle != NULL);
    {
        int32_t q = 0;
        for (int32_t k = 0; k < zeilen; k++) {
            zeilenanfang[k] = q;
            for (int32_t j = 0; j < spalten; j++)
                if (U[k][j] != 0) {
                    zeilenspalte[q] = j;
                    zeilenwert[q] = U[k][j];
                    q++;
                }
        }
        // The closing entry ends the last row, so that a reader needs no special case for it.
        zeilenanfang[zeilen] = q;
        for (int32_t j = 0; j < spalten; j++) b1stelle[j] = -1;
    }
    // Right sides solved together: the primal routines take the basic
    // solution and one entering column, the dual simplex the basic solution
    // and every non-basic column.
    const int32_t kapRechts =
        mitdualwerten ? 2 : 1 + max(1, (int32_t)(gesamt - dimbasis));
    // Each row of these matrices is one right side or one solution of length kapB1. In the example
    // with 3 columns, 4 rows and dimbasis 5, a call without dual values gets 1 + (7 - 5) = 3 of
    // them.
    cl_I** rsZ = clmatrix_anlegen({kapRechts, kapB1});
    ZUSICHERUNG_ARBEIT(a, rsZ != NULL);
    cl_I** rsN = clmatrix_anlegen({kapRechts, kapB1});
    ZUSICHERUNG_ARBEIT(a, rsN != NULL);
    cl_I** lsZ = clmatrix_anlegen({kapRechts, kapB1});
    ZUSICHERUNG_ARBEIT(a, lsZ != NULL);
    cl_I** lsN = clmatrix_anlegen({kapRechts, kapB1});
    ZUSICHERUNG_ARBEIT(a, lsN != NULL);
    if (mitdualwerten) {
        spaltenart = liste(gesamt);
        ZUSICHERUNG_ARBEIT(a, spaltenart != NULL);
    }
    // The same arrays in machine integers for the fast path.
    simplexzahlen<maschinenzahl>& s = a->schnell;
    auto vektor = [&](int64_t anzahl) {
        maschinenzahl* v = (maschinenzahl*)malloc(sizeof(maschinenzahl) *
                                                  (size_t)(anzahl > 0 ? anzahl : 1));
        ZUSICHERUNG_ARBEIT(a, v != NULL);
        for (int64_t i = 0; i < anzahl; i++) v[i] = 0;
        return v;
    };
    // The entries lie in one block that M[0] points to, and the other row pointers lead into it.
    // Even with zeilen = 0 there is room for M[0]. The parameters hide the outer zeilen and
    // spalten.
    auto matrix = [&](int32_t zeilen, int32_t spalten) {
        maschinenzahl** M =
            (maschinenzahl**)malloc(sizeof(maschinenzahl*) * (size_t)(zeilen > 0 ? zeilen : 1));
        ZUSICHERUNG_ARBEIT(a, M != NULL);
        M[0] = vektor((int64_t)zeilen * spalten);
        for (int32_t i = 1; i < zeilen; i++) M[i] = M[0] + (int64_t)i * spalten;
        return M;
    };
    s.yZ = mitdualwerten ? vektor((int64_t)zeilen + dimG.zeilen) : NULL;
    s.yN = mitdualwerten ? vektor((int64_t)zeilen + dimG.zeilen) : NULL;
    s.yZB1 = mitdualwerten ? vektor(kapB1) : NULL;
    s.yNB1 = mitdualwerten ? vektor(kapB1) : NULL;
    s.GB1Z = matrix(kapB1, kapB1);
    s.GB1N = matrix(kapB1, kapB1);
    s.bB1Z = vektor(kapB1);
    s.bB1N = vektor(kapB1);
    s.xbZB1 = vektor(kapB1);
    s.xbNB1 = vektor(kapB1);
    s.xbZB2 = vektor(kapB2);
    s.xbNB2 = vektor(kapB2);
    s.xbZ = vektor(dimbasis);
    s.xbN = vektor(dimbasis);
    s.xbGanz = vektor(kapB1);
    s.rsZ = matrix(kapRechts, kapB1);
    s.rsN = matrix(kapRechts, kapB1);
    s.lsZ = matrix(kapRechts, kapB1);
    s.lsN = matrix(kapRechts, kapB1);

    simplexzahlen<cl_I>& z = a->exakt;
    z.yZ = yZ;
    z.yN = yN;
    z.yZB1 = yZB1;
    z.yNB1 = yNB1;
    a->B1 = B1;
    a->B2 = B2;
    a->N1 = N1;
    a->N2 = N2;
    z.GB1Z = GB1Z;
    z.GB1N = GB1N;
    z.bB1Z = bB1Z;
    z.bB1N = bB1N;
    z.xbZB1 = xbZB1;
    z.xbNB1 = xbNB1;
    z.xbZB2 = xbZB2;
    z.xbNB2 = xbNB2;
    z.xbZ = xbZ;
    z.xbN = xbN;
    a->nichtnull = nichtnull;
    z.xbGanz = xbGanz;
    a->zeilenanfang = zeilenanfang;
    a->zeilenspalte = zeilenspalte;
    a->zeilenwert = zeilenwert;
    a->b1stelle = b1stelle;
    a->kapRechts = kapRechts;
    z.rsZ = rsZ;
    z.rsN = rsN;
    z.lsZ = lsZ;
    z.lsN = lsN;

    basisinverse& I = a->inverse;
    // The reset discards an inverse left from earlier use; its arrays get a size only when the
    // fast path is on and dual values are kept.
    I = basisinverse();
    if (mit_schnellweg && mitdualwerten) {
        I.kapazitaet = kapB1;
        I.A.assign((size_t)kapB1 * kapB1, 0);
        I.hilf.assign(kapB1, 0);
        I.hilf2.assign(kapB1, 0);
        I.stelle.assign(spalten, -1);
    }
    // The basis system has dimB1 rows and columns, never more than kapB1, and zerlegen asserts
    // that its matrix fits this capacity.
    zerlegung_anlegen(&z.basiszerlegung, kapB1);
    zerlegung_anlegen(&s.basiszerlegung, kapB1);
    // No basic values have been solved yet, so the first iteration must compute them in whichever
    // arithmetic it uses.
    z.wertegueltig = s.wertegueltig = false;
    for (int64_t t = 0; t < gesamt; t++) spaltenart[t] = 0;
    a->dimB1 = a->dimB2 = a->dimN1 = a->dimN2 = 0;
    for (int32_t i = 0; i < dimbasis; i++) {
        const int32_t v = basis[i];
        // The range is tested before v serves as an index. The mark set below makes a second
        // occurrence of the same column fail the next assertion.
        ZUSICHERUNG_ARBEIT(a, v >= 0 && v < gesamt);
        ZUSICHERUNG_ARBEIT(a, spaltenart[v] == 0);
        spaltenart[v] = 1;
        if (v < spalten) {
            ZUSICHERUNG_ARBEIT(a, a->dimB1 < kapB1);
            // With spalten = 3, zeilen = 4 and the basis 5, 0, 3, 1, B1 becomes 0, 1 and B2
            // becomes 5, 3; the scans further down then give N1 = 2 and N2 = 4, 6.
            a->B1[a->dimB1++] = v;
        } else {
            ZUSICHERUNG_ARBEIT(a, a->dimB2 < kapB2);
            a->B2[a->dimB2++] = v;
        }
    }
    // Indexed by column number, not by row: b2stelle gives the position in B2, or -1 for a column
    // that is not there. For B2 = 5, 3 entry 5 is 0 and entry 3 is 1.
    a->b2stelle.assign((size_t)gesamt, -1);
    a->nullstelle.assign((size_t)gesamt, -1);
    a->nullschlupf.clear();
    a->nullschlupf.reserve(kapB2);
    a->negativ = 0;
    for (int32_t k = 0; k < a->dimB2; k++) a->b2stelle[a->B2[k]] = k;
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
    free(spaltenart);
}
