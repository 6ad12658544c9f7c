#include "schranken.h"

#include <cstdio>
#include <cstdlib>

// Makes sure *basis has room for platz entries; a list that is too small is
// replaced (its content is not needed any more at the call sites).
static void basisliste_vergroessern(int32_t** basis, int64_t* basisplatz, int64_t platz)
{
    if (*basis != NULL && *basisplatz >= platz) return;
    free(*basis);
    *basis = (int32_t*)malloc((size_t)(platz > 0 ? platz : 1) * sizeof(int32_t));
    ZUSICHERUNG(*basis != NULL);
    *basisplatz = platz;
}

// The auxiliary problem: maximise -(sum of the artificial columns) subject to
// U x <= 0 and G x + a = b, starting from the basis of the artificial columns
// and all slacks, which is feasible because every right side is positive.
int hilfsproblem(koeffizient** U, dimension dimU, koeffizient** G,
                 const koeffizient* b, dimension dimG, int32_t maxschritte,
                 int32_t** basis, int64_t* basisplatz, clock_t* startzeit)
{
    const int Z = dimU.zeilen, n = dimU.spalten, g = dimG.zeilen;
    const int32_t dimbasis = Z + g;

    const dimension dimUH = {Z, n + g};
    koeffizient** UH = koeffizientenmatrix_anlegen(dimUH);
    ZUSICHERUNG(UH != NULL);
    for (int k = 0; k < Z; k++)
        for (int j = 0; j < n; j++) UH[k][j] = U[k][j];

    const dimension dimGH = {g, n + g};
    koeffizient** GH = koeffizientenmatrix_anlegen(dimGH);
    ZUSICHERUNG(GH != NULL);
    for (int e = 0; e < g; e++) {
        for (int j = 0; j < n; j++) GH[e][j] = G[e][j];
        GH[e][n + e] = 1;
    }

    koeffizient* cH = (koeffizient*)calloc((size_t)(n + g > 0 ? n + g : 1), sizeof(koeffizient));
    ZUSICHERUNG(cH != NULL);
    for (int k = n; k < n + g; k++) cH[k] = -1;

    int32_t* basisH = (int32_t*)malloc((size_t)(dimbasis > 0 ? dimbasis : 1) * sizeof(int32_t));
    ZUSICHERUNG(basisH != NULL);
    for (int i = 0; i < dimbasis; i++) basisH[i] = n + i;

    cl_I* xZH = clvektor_anlegen(n + g);
    ZUSICHERUNG(xZH != NULL);
    cl_I* xNH = clvektor_anlegen(n + g);
    ZUSICHERUNG(xNH != NULL);

    int32_t schritte = 0;
    if (startzeit != NULL) *startzeit = prozessorzeit();
    int e = simplex_weiter(cH, UH, dimUH, GH, b, dimGH, basisH, dimbasis, xZH, xNH,
                           &schritte, maxschritte, n, n + g);
    // An optimum with artificial columns left in the basis is judged below by
    // their values.
    if (e == 3) e = 0;

    koeffizientenmatrix_freigeben(GH);
    koeffizientenmatrix_freigeben(UH);
    free(cH);
    clvektor_freigeben(xNH);

    // A positive artificial value means the equations cannot be met. After a
    // failed solve the vertex holds zeros and e keeps the solver's code.
    for (int k = n; k < n + g; k++)
        if (xZH[k] != 0) {
            e += 3;
            break;
        }
    clvektor_freigeben(xZH);

    if (e != 0) {
        free(basisH);
        return e;
    }

    // Translate into the numbering of the main problem: structural columns
    // keep their number, the slack of inequality k moves from n + g + k to
    // n + k, artificial columns are dropped.
    basisliste_vergroessern(basis, basisplatz, dimbasis);
    int32_t index = 0;
    for (int i = 0; i < dimbasis; i++) {
        const int32_t v = basisH[i];
        if (v < n)
            (*basis)[index++] = v;
        else if (v >= n + g)
            (*basis)[index++] = v - g;
        ZUSICHERUNG(index <= dimbasis);
    }

    if (index < dimbasis) {
        // An artificial column stayed basic at value 0: take independent
        // columns of [U | I ; G | 0] as the start basis instead.
        printf("gefundene Startecke taugt nichts, anderer Versuch:\n");
        printf("Es werden linear unabhaengige Spalten gesucht...\n");
        const dimension dimGU = {Z + g, n + Z};
        koeffizient** GU = koeffizientenmatrix_anlegen(dimGU);
        ZUSICHERUNG(GU != NULL);
        for (int k = 0; k < Z; k++) {
            for (int j = 0; j < n; j++) GU[k][j] = U[k][j];
            GU[k][n + k] = 1;
        }
        for (int t = 0; t < g; t++)
            for (int j = 0; j < n; j++) GU[Z + t][j] = G[t][j];
        basisliste_vergroessern(basis, basisplatz, (int64_t)n + Z);
        index = linearunabhaengigespalten(GU, dimGU, *basis);
        koeffizientenmatrix_freigeben(GU);
        ZUSICHERUNG(index == dimbasis);
    }

    free(basisH);
    return 0;
}
