#include "schranken.h"

#include <cstdio>
#include <cstdlib>

// Bounds of the fully egalitarian weights (job code ve): every weight
// minimised and maximised over the whole system, starting from the vertex of
// the auxiliary problem.
int schranken_vollstaendig_egalitaer(int m)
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
    for (int r = 0; r < n; r++)
        richtung_loesen(r, 0, c, U, dimU, G, b, dimG, basis, NULL, dimbasis, 50000, 50000,
                        xZ, xN, eckenZ, eckenN, &minimumZ, &minimumN);
    ergebnis_schreiben("daten/", "ve.min", m, minimumZ, minimumN, eckenZ, eckenN, n, startzeit);
    printf("Minimum gefunden: Programmzeit = %0.3f\n", programmzeit());

    ecken_leeren(eckenZ, eckenN, n);
    cl_I maximumZ = xZ[0], maximumN = xN[0];
    for (int r = 0; r < n; r++)
        richtung_loesen(r, 1, c, U, dimU, G, b, dimG, basis, NULL, dimbasis, 50000, 50000,
                        xZ, xN, eckenZ, eckenN, &maximumZ, &maximumN);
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
    printf("Ende: Programmzeit = %0.3f\n\n", programmzeit());
    return 1;
}
