#include "schranken.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Bounds of the egalitarian weights (job code e): every weight minimised and
// maximised over the whole system, starting from the vertex that the dual
// simplex reaches from a basis of independent equation columns and all slacks.
int schranken_egalitaer(int m)
{
    if (!m_pruefen(m)) return 0;
    schranken_banner(0, m);
    printf("Start: Programmzeit = %0.3f\n", programmzeit());

    dimension dimU;
    koeffizient** U = ungleichungsmatrix(m, &dimU);
    printf("%d Ungleichungen aufgestellt: Programmzeit = %0.3f\n", dimU.zeilen, programmzeit());
    koeffizient* b = NULL;
    dimension dimG;
    koeffizient** G = gleichungen_aufstellen(m, 0, &b, &dimG);
    const int n = dimU.spalten, Z = dimU.zeilen;

    const clock_t startzeit = clock();

    // Start basis: independent columns of G, then every slack column.
    int* z = (int*)malloc((size_t)n * sizeof(int));
    ZUSICHERUNG(z != NULL);
    const int l = linearunabhaengigespalten(G, dimG, z);
    const int32_t dimbasis = l + Z;
    int32_t* basis = (int32_t*)malloc((size_t)dimbasis * sizeof(int32_t));
    ZUSICHERUNG(basis != NULL);
    int32_t* startbasis = (int32_t*)malloc((size_t)dimbasis * sizeof(int32_t));
    ZUSICHERUNG(startbasis != NULL);
    for (int k = 0; k < l; k++) basis[k] = z[k];
    for (int k = 0; k < Z; k++) basis[l + k] = n + k;
    free(z);

    koeffizient* c = (koeffizient*)calloc((size_t)n, sizeof(koeffizient));
    ZUSICHERUNG(c != NULL);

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
        // simplex to start from, and no result is written.
        printf("Es konnte keine Startrichtung bestimmt werden!\nProgramm abgebrochen.\n");
        free(c);
        free(startbasis);
        free(basis);
        free(b);
        koeffizientenmatrix_freigeben(G);
        koeffizientenmatrix_freigeben(U);
        printf("Ende: Programmzeit = %0.3f\n\n", programmzeit());
        return 0;
    }
    c[startrichtung] = -1;

    printf("Startpunkt gefunden (dual-zulaessige Loesung): Programmzeit = %0.3f\n", programmzeit());
    cl_I* xZ = clvektor_anlegen(n);
    ZUSICHERUNG(xZ != NULL);
    cl_I* xN = clvektor_anlegen(n);
    ZUSICHERUNG(xN != NULL);

    int32_t schritte = 0;
    const int d = dualersimplex(c, U, dimU, G, b, dimG, basis, dimbasis, xZ, xN, &schritte);
    printf("%d Basisaustauschschritte wurden beim dualen Simplex durchgefuehrt.\n", schritte);
    if (d != 0) {
        printf("Dualer Simplex endete mit: %d\tProgrammzeit = %0.3f\n", d, programmzeit());
        printf("Es konnte keine Startecke bestimmt werden. Programm wird abgebrochen\n");
        clvektor_freigeben(xZ);
        clvektor_freigeben(xN);
        free(startbasis);
        free(basis);
        free(b);
        koeffizientenmatrix_freigeben(G);
        koeffizientenmatrix_freigeben(U);
        free(c);
        printf("Ende: Programmzeit = %0.3f\n\n", programmzeit());
        return 1;
    }
    printf("Startecke gefunden (primal und dual zulaessig): Programmzeit = %0.3f\n", programmzeit());
    memcpy(startbasis, basis, (size_t)dimbasis * sizeof(int32_t));

    const dimension dimE = {n, n};
    cl_I** eckenZ = clmatrix_anlegen(dimE);
    ZUSICHERUNG(eckenZ != NULL);
    cl_I** eckenN = clmatrix_anlegen(dimE);
    ZUSICHERUNG(eckenN != NULL);

    // The start vertex is the optimum of its direction: row and bound.
    cl_I minimumZ = xZ[0], minimumN = xN[0];
    for (int k = 0; k < n; k++) {
        eckenZ[startrichtung][k] = xZ[k];
        eckenN[startrichtung][k] = xN[k];
    }
    schranke_anpassen(xZ, xN, n, 0, &minimumZ, &minimumN);

    // Minimum phase: from the start direction down to 0, then from the start
    // basis upwards.
    for (int r = startrichtung; r >= 0; r--)
        richtung_loesen(r, 0, c, U, dimU, G, b, dimG, basis, startbasis, dimbasis, 5000,
                        50000, xZ, xN, eckenZ, eckenN, &minimumZ, &minimumN);
    memcpy(basis, startbasis, (size_t)dimbasis * sizeof(int32_t));
    for (int r = startrichtung + 1; r < n; r++)
        richtung_loesen(r, 0, c, U, dimU, G, b, dimG, basis, startbasis, dimbasis, 5000,
                        50000, xZ, xN, eckenZ, eckenN, &minimumZ, &minimumN);

    ergebnis_schreiben("daten/", "e.min", m, minimumZ, minimumN, eckenZ, eckenN, n, startzeit);
    printf("Minimum gefunden: Programmzeit = %0.3f\n", programmzeit());

    // Maximum phase, from the basis the minimum phase left.
    ecken_leeren(eckenZ, eckenN, n);
    cl_I maximumZ = xZ[0], maximumN = xN[0];
    for (int r = 0; r < n; r++)
        richtung_loesen(r, 1, c, U, dimU, G, b, dimG, basis, startbasis, dimbasis, 5000,
                        50000, xZ, xN, eckenZ, eckenN, &maximumZ, &maximumN);

    ergebnis_schreiben("daten/", "e.max", m, maximumZ, maximumN, eckenZ, eckenN, n, startzeit);
    printf("Maximum gefunden: Programmzeit = %0.3f\n", programmzeit());

    clmatrix_freigeben(eckenZ);
    clmatrix_freigeben(eckenN);
    clvektor_freigeben(xZ);
    clvektor_freigeben(xN);
    free(startbasis);
    free(basis);
    free(b);
    koeffizientenmatrix_freigeben(G);
    koeffizientenmatrix_freigeben(U);
    free(c);
    printf("Ende: Programmzeit = %0.3f\n\n", programmzeit());
    return 1;
}
