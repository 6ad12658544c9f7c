#include "schranken.h"

#include <cstdio>
#include <cstdlib>

// Bounds of the fully egalitarian weights: every weight minimised and
// maximised over the whole system, starting from the vertex of the auxiliary
// problem.
int schranken_vollstaendig_egalitaer_rechnen(int m, int einfach, const char* quelle,
                                              unsigned zeile)
{
    if (!schranken_beginnen(m, 1, NULL)) return 0;

    dimension dimU;
    koeffizient** U = ungleichungen_aufstellen(m, &dimU, 1);
    if (U == NULL) return 0;
    koeffizient* b = NULL;
    dimension dimG;
    koeffizient** G = gleichungen_aufstellen(m, 1, &b, &dimG);
    const int n = dimU.spalten;

    // The CPU time of both result triples counts from right before the
    // auxiliary problem is solved.
    clock_t startzeit = 0;
    int32_t* basis = NULL;
    int64_t basisplatz = 0;
    const int e = hilfsproblem(U, dimU, G, b, dimG, 50000, &basis, &basisplatz, &startzeit);
    if (e != 0) {
        printf("Simplex endete mit: %d\tProgrammzeit = %0.3f\n", e, programmzeit());
        printf("Es konnte keine Startecke bestimmt werden. Programm wird abgebrochen\n");
        free(b);
        koeffizientenmatrix_freigeben(G);
        koeffizientenmatrix_freigeben(U);
        return 0;
    }
    printf("Startecke gefunden: Programmzeit = %0.3f\n", programmzeit());
    const int32_t dimbasis = dimU.zeilen + dimG.zeilen;

    koeffizient* c = (koeffizient*)calloc((size_t)n, sizeof(koeffizient));
    ZUSICHERUNG_QUELLE(quelle, zeile, c != NULL);
    cl_I* xZ = clvektor_anlegen(n);
    ZUSICHERUNG_QUELLE(quelle, zeile, xZ != NULL);
    cl_I* xN = clvektor_anlegen(n);
    ZUSICHERUNG_QUELLE(quelle, zeile, xN != NULL);
    const dimension dimE = {n, n};
    cl_I** eckenZ = clmatrix_anlegen(dimE);
    ZUSICHERUNG_QUELLE(quelle, zeile, eckenZ != NULL);
    cl_I** eckenN = clmatrix_anlegen(dimE);
    ZUSICHERUNG_QUELLE(quelle, zeile, eckenN != NULL);

    // Every weight is at most 2 at a feasible point, so 5 is above them all.
    cl_I minimumZ = 5, minimumN = 1;
    int* symmetrie = NULL;
    if (einfach) {
        symmetrie = (int*)malloc((size_t)n * sizeof(int));
        ZUSICHERUNG_QUELLE(quelle, zeile, symmetrie != NULL);
        symmetrie_bestimmen(m, 1, G, dimG, symmetrie, n);
    }

    // Releases everything, prints the last line and returns ergebnis.
    auto beenden = [&](int ergebnis) {
        free(basis);
        free(c);
        clmatrix_freigeben(eckenZ);
        clmatrix_freigeben(eckenN);
        clvektor_freigeben(xZ);
        clvektor_freigeben(xN);
        free(b);
        koeffizientenmatrix_freigeben(G);
        koeffizientenmatrix_freigeben(U);
        free(symmetrie);
        printf("Ende: Programmzeit = %0.3f\n\n", programmzeit());
        return ergebnis;
    };

    // One phase over the directions 0 .. n-1: each is solved unless the
    // symmetric form has another representative for it, which is announced
    // and left 0/0 until the diagonal copy. A signal ends the phase before its
    // next direction (the caller then ends the job before the triple).
    auto phase = [&](int maximieren, cl_I* schrankeZ, cl_I* schrankeN) {
        for (int r = 0; r < n && abbruch_signal == 0; r++) {
            if (symmetrie == NULL || symmetrie[r] == r)
                richtung_loesen(r, maximieren, c, U, dimU, G, b, dimG, basis, NULL, dimbasis,
                                50000, 50000, xZ, xN, eckenZ, eckenN, schrankeZ, schrankeN);
            else
                richtung_auslassen(r, symmetrie[r], 1, eckenZ, eckenN, n);
        }
        if (symmetrie != NULL) diagonalkopie(eckenZ, eckenN, symmetrie, n);
    };
    phase(0, &minimumZ, &minimumN);
    if (abbruch_signal != 0) return beenden(ERGEBNIS_ABGEBROCHEN);
    int geschrieben =
        ergebnis_schreiben("daten/", VE_MIN, m, minimumZ, minimumN, eckenZ, eckenN, n, startzeit);
    printf("Minimum gefunden: Programmzeit = %0.3f\n", programmzeit());

    ecken_leeren(eckenZ, eckenN, n);
    cl_I maximumZ = xZ[0], maximumN = xN[0];
    phase(1, &maximumZ, &maximumN);
    if (abbruch_signal != 0) return beenden(ERGEBNIS_ABGEBROCHEN);
    if (!ergebnis_schreiben("daten/", VE_MAX, m, maximumZ, maximumN, eckenZ, eckenN, n,
                            startzeit))
        geschrieben = 0;
    printf("Maximum gefunden: Programmzeit = %0.3f\n", programmzeit());
    return beenden(geschrieben ? 1 : ERGEBNIS_NICHT_GESCHRIEBEN);
}
