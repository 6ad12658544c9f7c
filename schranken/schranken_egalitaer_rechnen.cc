#include "schranken.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Bounds of the egalitarian weights: every weight minimised and maximised over
// the whole system, starting from the vertex that the dual simplex reaches
// from a basis of independent equation columns and all slacks.
int schranken_egalitaer_rechnen(int m, int einfach, const char* quelle, unsigned zeile)
{
    if (!schranken_beginnen(m, 0, NULL)) return 0;

    dimension dimU;
    koeffizient** U = ungleichungen_aufstellen(m, &dimU, 1);
    if (U == NULL) return 0;
    koeffizient* b = NULL;
    dimension dimG;
    koeffizient** G = gleichungen_aufstellen(m, 0, &b, &dimG);
    const int n = dimU.spalten, Z = dimU.zeilen;

    const clock_t startzeit = prozessorzeit();

    // Start basis: independent columns of G, then every slack column.
    int* z = (int*)malloc((size_t)n * sizeof(int));
    ZUSICHERUNG_QUELLE(quelle, zeile, z != NULL);
    const int l = linearunabhaengigespalten(G, dimG, z);
    const int32_t dimbasis = l + Z;
    int32_t* basis = (int32_t*)malloc((size_t)dimbasis * sizeof(int32_t));
    ZUSICHERUNG_QUELLE(quelle, zeile, basis != NULL);
    int32_t* startbasis = (int32_t*)malloc((size_t)dimbasis * sizeof(int32_t));
    ZUSICHERUNG_QUELLE(quelle, zeile, startbasis != NULL);
    for (int k = 0; k < l; k++) basis[k] = z[k];
    for (int k = 0; k < Z; k++) basis[l + k] = n + k;
    free(z);

    koeffizient* c = (koeffizient*)calloc((size_t)n, sizeof(koeffizient));
    ZUSICHERUNG_QUELLE(quelle, zeile, c != NULL);

    // The end of every path from here: releases the system, the bases and the
    // objective, prints the last line and returns ergebnis.
    auto beenden = [&](int ergebnis) {
        free(startbasis);
        free(basis);
        free(b);
        koeffizientenmatrix_freigeben(G);
        koeffizientenmatrix_freigeben(U);
        free(c);
        printf("Ende: Programmzeit = %0.3f\n\n", programmzeit());
        return ergebnis;
    };

    // Start direction: the smallest column outside the equation basis; with
    // c = -e_startrichtung the basis above is dual feasible.
    int startrichtung = -1;
    for (int j = 0; j < n && startrichtung < 0; j++) {
        int in_basis = 0;
        for (int k = 0; k < l; k++)
            if (basis[k] == j) in_basis = 1;
        if (!in_basis) startrichtung = j;
    }
    if (startrichtung < 0) {
        // The equations fix every weight; there is nothing for the dual
        // simplex to start from, and no result is written. Like every other
        // outcome of an admissible m, the job counts as done.
        printf("Es konnte keine Startrichtung bestimmt werden!\nProgramm abgebrochen.\n");
        return beenden(1);
    }
    c[startrichtung] = -1;

    printf("Startpunkt gefunden (dual-zulaessige Loesung): Programmzeit = %0.3f\n", programmzeit());
    cl_I* xZ = clvektor_anlegen(n);
    ZUSICHERUNG_QUELLE(quelle, zeile, xZ != NULL);
    cl_I* xN = clvektor_anlegen(n);
    ZUSICHERUNG_QUELLE(quelle, zeile, xN != NULL);

    int32_t schritte = 0;
    const int d = dualersimplex(c, U, dimU, G, b, dimG, basis, dimbasis, xZ, xN, &schritte);
    printf("%d Basisaustauschschritte wurden beim dualen Simplex durchgefuehrt.\n", schritte);
    if (d != 0) {
        printf("Dualer Simplex endete mit: %d\tProgrammzeit = %0.3f\n", d, programmzeit());
        printf("Es konnte keine Startecke bestimmt werden. Programm wird abgebrochen\n");
        clvektor_freigeben(xZ);
        clvektor_freigeben(xN);
        return beenden(1);
    }
    printf("Startecke gefunden (primal und dual zulaessig): Programmzeit = %0.3f\n", programmzeit());
    memcpy(startbasis, basis, (size_t)dimbasis * sizeof(int32_t));

    const dimension dimE = {n, n};
    cl_I** eckenZ = clmatrix_anlegen(dimE);
    ZUSICHERUNG_QUELLE(quelle, zeile, eckenZ != NULL);
    cl_I** eckenN = clmatrix_anlegen(dimE);
    ZUSICHERUNG_QUELLE(quelle, zeile, eckenN != NULL);

    // The start vertex is the optimum of its direction: row and bound.
    cl_I minimumZ = xZ[0], minimumN = xN[0];
    eckenzeile_schreiben(eckenZ, eckenN, startrichtung, xZ, xN, n);
    schranke_anpassen(xZ, xN, n, 0, &minimumZ, &minimumN);

    int* symmetrie = NULL;
    if (einfach) {
        symmetrie = (int*)malloc((size_t)n * sizeof(int));
        ZUSICHERUNG_QUELLE(quelle, zeile, symmetrie != NULL);
        symmetrie_bestimmen(m, 0, G, dimG, symmetrie, n);
    }

    // Direction r of a phase: solved unless the symmetric form has another
    // representative for it. Only the minimum phase announces a skipped
    // direction; its row is cleared in both phases (in the minimum phase it
    // may hold the start vertex).
    auto richtung = [&](int r, int maximieren, cl_I* schrankeZ, cl_I* schrankeN) {
        if (symmetrie == NULL || symmetrie[r] == r)
            richtung_loesen(r, maximieren, c, U, dimU, G, b, dimG, basis, startbasis, dimbasis,
                            5000, 50000, xZ, xN, eckenZ, eckenN, schrankeZ, schrankeN);
        else
            richtung_auslassen(r, symmetrie[r], !maximieren, eckenZ, eckenN, n);
    };

    // Releases what the phases hold, then as beenden.
    auto alles_beenden = [&](int ergebnis) {
        clmatrix_freigeben(eckenZ);
        clmatrix_freigeben(eckenN);
        clvektor_freigeben(xZ);
        clvektor_freigeben(xN);
        free(symmetrie);
        return beenden(ergebnis);
    };

    // Minimum phase: from the start direction down to 0, then from the start
    // basis upwards. A signal ends each phase before its next direction and
    // the job before the phase's triple.
    for (int r = startrichtung; r >= 0 && abbruch_signal == 0; r--)
        richtung(r, 0, &minimumZ, &minimumN);
    memcpy(basis, startbasis, (size_t)dimbasis * sizeof(int32_t));
    for (int r = startrichtung + 1; r < n && abbruch_signal == 0; r++)
        richtung(r, 0, &minimumZ, &minimumN);
    if (abbruch_signal != 0) return alles_beenden(ERGEBNIS_ABGEBROCHEN);
    if (symmetrie != NULL) diagonalkopie(eckenZ, eckenN, symmetrie, n);

    int geschrieben =
        ergebnis_schreiben("daten/", E_MIN, m, minimumZ, minimumN, eckenZ, eckenN, n, startzeit);
    printf("Minimum gefunden: Programmzeit = %0.3f\n", programmzeit());

    // Maximum phase, from the basis the minimum phase left.
    ecken_leeren(eckenZ, eckenN, n);
    cl_I maximumZ = xZ[0], maximumN = xN[0];
    for (int r = 0; r < n && abbruch_signal == 0; r++) richtung(r, 1, &maximumZ, &maximumN);
    if (abbruch_signal != 0) return alles_beenden(ERGEBNIS_ABGEBROCHEN);
    if (symmetrie != NULL) diagonalkopie(eckenZ, eckenN, symmetrie, n);

    if (!ergebnis_schreiben("daten/", E_MAX, m, maximumZ, maximumN, eckenZ, eckenN, n, startzeit))
        geschrieben = 0;
    printf("Maximum gefunden: Programmzeit = %0.3f\n", programmzeit());
    return alles_beenden(geschrieben ? 1 : ERGEBNIS_NICHT_GESCHRIEBEN);
}
