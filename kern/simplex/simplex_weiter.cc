#include "simplex_intern.h"

#include <cstdio>
#include <cstdlib>

// The primal simplex, followed at an optimum by a clearing stage that tries
// to pivot every basic column of [stoerspaltenVon, stoerspaltenBis) out of the
// basis: it enters a column outside the range with priced value z = 0 (a slack
// with dual value 0) and lets only a column of the range leave. 0: optimum and
// no column of the range basic; 3: optimum, but some stay basic; in both cases
// the final basis and its vertex are written back. 1 and 2 as for simplex.
// The clearing stage, which only the auxiliary problems reach, computes in
// cl_I throughout.
int simplex_weiter(const koeffizient* c, koeffizient** U, dimension d,
                   koeffizient** G, const koeffizient* b, dimension dimG,
                   int32_t* basis, int32_t dimbasis, cl_I* xZ, cl_I* xN,
                   int32_t* schritte, int32_t maxschritte,
                   int32_t stoerspaltenVon, int32_t stoerspaltenBis)
{
    *schritte = 0;
    simplexarbeit a;
    simplexarbeit_anlegen(&a, U, d, dimG, basis, dimbasis, true, __FILE__, __LINE__);
    int ergebnis = simplex_iterieren(&a, c, U, d, G, b, dimG, basis, xZ, xN,
                                     schritte, maxschritte);
    if (ergebnis != 0) {
        simplexarbeit_freigeben(&a);
        return ergebnis;
    }

    auto imBereich = [&](int32_t t) {
        return stoerspaltenVon <= t && t < stoerspaltenBis;
    };
    auto stoerspalten = [&]() {
        int32_t anzahl = 0;
        for (int32_t l = 0; l < a.dimB1; l++)
            if (imBereich(a.B1[l])) anzahl++;
        for (int32_t k = 0; k < a.dimB2; k++)
            if (imBereich(a.B2[k])) anzahl++;
        return anzahl;
    };

    const int32_t versuche = stoerspalten();
    if (versuche == 0) {
        simplexarbeit_freigeben(&a);
        return 0;
    }

    const int32_t kapazitaet = d.spalten + d.zeilen;
    int32_t* moeglichePivotspalten =
        (int32_t*)malloc(sizeof(int32_t) * (size_t)(kapazitaet > 0 ? kapazitaet : 1));
    ZUSICHERUNG_ARBEIT(&a, moeglichePivotspalten != NULL);
    for (int32_t k = 0; k < kapazitaet; k++) moeglichePivotspalten[k] = -1;
    printf("\n%d stoerrende Spaltenindizes muessen noch beseitigt werden:\n",
           versuche);

    cl_I zZ, zN;
    const simplexzahlen<cl_I>& z = a.exakt;
    for (int32_t versuch = 1; versuch <= versuche; versuch++) {
        printf("versuche %d. Spalte...\n", versuch);
        dualwerte<cl_I>(&a, c, U, d, G, dimG);

        // Candidates: non-basic columns outside the range with z = 0, as
        // positions in the combined non-basic list.
        int32_t anzahlPivotspalten = 0;
        for (int32_t e = 0; e < a.dimN1; e++) {
            const int32_t j = a.N1[e];
            if (imBereich(j)) continue;
            spaltenpreis<cl_I>(&a, U, d, G, dimG, j, &zZ, &zN);
            if (!cln::zerop(zZ)) continue;
            ZUSICHERUNG_ARBEIT(&a, anzahlPivotspalten < (d.spalten+d.zeilen));
            moeglichePivotspalten[anzahlPivotspalten++] = e;
        }
        for (int32_t f = 0; f < a.dimN2; f++) {
            const int32_t t = a.N2[f];
            if (imBereich(t) || !cln::zerop(z.yZ[t - d.spalten])) continue;
            ZUSICHERUNG_ARBEIT(&a, anzahlPivotspalten < (d.spalten+d.zeilen));
            moeglichePivotspalten[anzahlPivotspalten++] = a.dimN1 + f;
        }

        const int32_t dimB1 = a.dimB1, dimN2 = a.dimN2;
        const dimension dimGB1 = {dimB1, dimB1};
        ZUSICHERUNG_ARBEIT(&a, dimG.zeilen <= dimB1);
        ZUSICHERUNG_ARBEIT(&a, dimN2 <= (dimGB1.zeilen - dimG.zeilen));
        basisloesung(&a, U, d, G, b, dimG);

        if (anzahlPivotspalten == 0) {
            printf("... keine Pivotspalte gefunden, nichts geht.\n");
            continue;
        }
        printf("Es wurden %d moegliche Pivotspalten gefunden.\n",
               anzahlPivotspalten);
        bool getauscht = false;
        for (int32_t q = 0; q < anzahlPivotspalten && !getauscht; q++) {
            printf("suche in %d-ter gefundener Pivotspalte...", q);
            const int32_t e = moeglichePivotspalten[q];
            const int32_t j = e < a.dimN1 ? a.N1[e] : a.N2[e - a.dimN1];
            spaltendarstellung(&a, U, d, G, dimG, j);
            const int32_t p =
                quotiententest<cl_I>(&a, d, true, stoerspaltenVon, stoerspaltenBis);
            if (p < 0) {
                printf("in %d-ter gefundener Pivotspalte erfolglos nach "
                       "Pivotzeile gesucht.\n",
                       q);
                continue;
            }
            (*schritte)++;
            printf("Basis %d -> Nicht-Basis\tNicht-Basis %d -> Basis\n",
                   p < a.dimB1 ? a.B1[p] : a.B2[p - a.dimB1], j);
            basisaustausch(&a, e, p);
            printf("... Basisaustauschschritt war erfolgreich.\n");
            getauscht = true;
        }
        if (!getauscht) printf("... keine Pivotzeile gefunden, nichts geht.\n");
    }
    free(moeglichePivotspalten);

    // The vertex written back belongs to the final basis, so it is solved
    // again after the last exchange.
    basisloesung(&a, U, d, G, b, dimG);
    basis_zurueckschreiben<cl_I>(&a, d, basis, xZ, xN);
    const int32_t uebrig = stoerspalten();
    if (uebrig > 0) {
        ergebnis = 3;
        printf("\n%d stoerrende Spaltenindizes bleiben uebrig\n", uebrig);
    }
    simplexarbeit_freigeben(&a);
    return ergebnis;
}
