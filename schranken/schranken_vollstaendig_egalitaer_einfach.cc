#include "schranken.h"

#include <cstdio>
#include <cstdlib>

// Bounds of the fully egalitarian weights (job code eve), solving only the
// direction that represents each symmetry class; every other direction gets
// its representative's optimum in its diagonal cell. Start vertex, step limits
// and bounds as in the plain fully egalitarian driver.
int schranken_vollstaendig_egalitaer_einfach(int m)
{
    if (!m_pruefen(m)) return 0;
    schranken_banner(1, m);
    printf("Start: Programmzeit = %0.3f\n", programmzeit());

    dimension dimU;
    koeffizient** U = ungleichungsmatrix(m, &dimU);
    printf("%d Ungleichungen aufgestellt: Programmzeit = %0.3f\n", dimU.zeilen, programmzeit());
    koeffizient* b = NULL;
    dimension dimG;
    koeffizient** G = gleichungen_aufstellen(m, 1, &b, &dimG);
    const int n = dimU.spalten;

    const clock_t startzeit = clock();
    int32_t* basis = NULL;
    int64_t basisplatz = 0;
    const int e = hilfsproblem(U, dimU, G, b, dimG, 50000, &basis, &basisplatz);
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
    ZUSICHERUNG(c != NULL);
    cl_I* xZ = clvektor_anlegen(n);
    ZUSICHERUNG(xZ != NULL);
    cl_I* xN = clvektor_anlegen(n);
    ZUSICHERUNG(xN != NULL);
    const dimension dimE = {n, n};
    cl_I** eckenZ = clmatrix_anlegen(dimE);
    ZUSICHERUNG(eckenZ != NULL);
    cl_I** eckenN = clmatrix_anlegen(dimE);
    ZUSICHERUNG(eckenN != NULL);

    // Every weight is at most 2 at a feasible point, so 5 is above them all.
    cl_I minimumZ = 5, minimumN = 1;
    int* symmetrie = (int*)malloc((size_t)n * sizeof(int));
    ZUSICHERUNG(symmetrie != NULL);
    symmetrie_vollstaendig_egalitaer(m, G, dimG, symmetrie);
    printf("symmetrie = ");
    for (int i = 0; i < n; i++) printf("%d\t", symmetrie[i]);
    printf("\n");

    // One phase: representatives are solved, every other direction is
    // announced and left 0/0 until the diagonal copy.
    auto phase = [&](int maximieren, cl_I* schrankeZ, cl_I* schrankeN) {
        for (int r = 0; r < n; r++) {
            if (symmetrie[r] == r) {
                richtung_loesen(r, maximieren, c, U, dimU, G, b, dimG, basis, NULL, dimbasis,
                                50000, 50000, xZ, xN, eckenZ, eckenN, schrankeZ, schrankeN);
            } else {
                printf("%d <-> %d (Richtung: %d)\n", r, symmetrie[r], r);
                for (int k = 0; k < n; k++) {
                    eckenZ[r][k] = 0;
                    eckenN[r][k] = 0;
                }
            }
        }
        diagonalkopie(eckenZ, eckenN, symmetrie, n);
    };
    phase(0, &minimumZ, &minimumN);
    ergebnis_schreiben("daten/", "ve.min", m, minimumZ, minimumN, eckenZ, eckenN, n, startzeit);
    printf("Minimum gefunden: Programmzeit = %0.3f\n", programmzeit());

    ecken_leeren(eckenZ, eckenN, n);
    cl_I maximumZ = xZ[0], maximumN = xN[0];
    phase(1, &maximumZ, &maximumN);
    ergebnis_schreiben("daten/", "ve.max", m, maximumZ, maximumN, eckenZ, eckenN, n, startzeit);

    free(basis);
    free(c);
    clmatrix_freigeben(eckenZ);
    clmatrix_freigeben(eckenN);
    clvektor_freigeben(xZ);
    clvektor_freigeben(xN);
    printf("Maximum gefunden: Programmzeit = %0.3f\n", programmzeit());
    free(b);
    koeffizientenmatrix_freigeben(G);
    koeffizientenmatrix_freigeben(U);
    free(symmetrie);
    printf("Ende: Programmzeit = %0.3f\n\n", programmzeit());
    return 1;
}
