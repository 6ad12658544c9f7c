// talvonn m: prints the systems the bounds worker solves for one m, the
// inequality matrix U, the equation systems G | b of both weight families with
// the rank of G, the symmetry lists of the directions and a table of sizes.
// Reads and writes no file; ends with status 1 when standard output cannot be
// written.
#include "kern.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

static void strichzeile(int striche)
{
    printf("+");
    for (int k = 0; k < striche; k++) printf("-");
    printf("\n");
}

// Rows of G, each followed by a bar and its right side.
static void gleichungen_drucken(koeffizient** G, const koeffizient* b, dimension d)
{
    printf("G | b = \n");
    for (int e = 0; e < d.zeilen; e++) {
        for (int k = 0; k < d.spalten; k++) printf(k == 0 ? "%d" : "\t%d", G[e][k]);
        printf("\t|\t%d\n", b[e]);
    }
}

static void talvonn_hilfe()
{
    printf("Aufruf: talvonn m\n");
    printf("druckt fuer m (mindestens 4, nicht durch 6 teilbar, hoechstens %d) die\n", GROESSTES_M);
    printf("Ungleichungsmatrix, die Gleichungssysteme beider Familien mit ihren Raengen,\n");
    printf("die Symmetrielisten der Richtungen und eine Tabelle der Groessen auf die\n");
    printf("Standardausgabe. Liest und schreibt keine Datei.\n");
}

static int talvonn(int argc, char** argv)
{
    if (argc != 2) {
        printf("nur einen und genau einen Parameter\n");
        return 1;
    }
    // text outside the int range counts as no number, as text without one does
    int m = 0;
    argument_lesen(argv[1], &m);
    if (!m_pruefen(m)) {
        // the sizes of any int m, in 64 bits: they pass 32 bits long before m does
        if (m >= 4 && m % 6 == 0)
            printf("\ng2\tg3\n%lld\t%lld\n\n", (long long)anzahl_g2(m), (long long)anzahl_g3(m));
        return 1;
    }

    // as the worker: a system that the memory cannot hold is refused
    dimension dimU;
    koeffizient** U = ungleichungsmatrix_halten(m, &dimU, 1);
    if (U == NULL) return 1;

    strichzeile(59);
    printf("| Talvonn fuer egalitaere Gewichte: m = %d\n", m);
    strichzeile(69);

    // inequalities
    const int n = dimU.spalten;
    const int r3 = dim_g3(m).zeilen, r2 = dimU.zeilen - r3;
    printf("%d Ungleichungen aufgestellt. G3 liefert dabei %d Stueck.\n", dimU.zeilen, r3);
    printf("U = \n");
    for (int i = 0; i < dimU.zeilen; i++) {
        for (int k = 0; k < n; k++) printf(k == 0 ? "%d" : "\t%d", U[i][k]);
        printf("\n");
    }
    koeffizientenmatrix_freigeben(U);

    // fully egalitarian system
    koeffizient* b;
    dimension dimVe;
    koeffizient** G = gleichungssystem(m, 1, &b, &dimVe);
    const int g_ve = dimVe.zeilen;
    printf("%d Gleichungen aufgestellt fuer vollstaendig egalitaer\n", g_ve);
    int* z = (int*)malloc((size_t)n * sizeof(int));
    ZUSICHERUNG(z != NULL);
    const int f = linearunabhaengigespalten(G, dimVe, z);
    printf("G hat %d linear unabhaengige Spalten.\n", f);
    free(z);
    gleichungen_drucken(G, b, dimVe);

    // its symmetry list, from all rows of the unreduced G: a dependent
    // equation is a combination of the others and splits no class further
    int* symmetrie = (int*)malloc((size_t)n * sizeof(int));
    ZUSICHERUNG(symmetrie != NULL);
    symmetrie_vollstaendig_egalitaer(m, G, dimVe, symmetrie);
    printf("\nsymmetrie = ");
    for (int i = 0; i < n; i++) printf("%d\t", symmetrie[i]);
    printf("\n\n");
    free(b);
    koeffizientenmatrix_freigeben(G);
    free(symmetrie);

    // egalitarian system: the divisor list is the right side
    dimension dimE;
    G = gleichungssystem(m, 0, &b, &dimE);
    const int g_e = dimE.zeilen;
    printf("%d Gleichungen aufgestellt fuer egalitaer\n", g_e);
    z = (int*)malloc((size_t)n * sizeof(int));
    ZUSICHERUNG(z != NULL);
    const int u = linearunabhaengigespalten(G, dimE, z);
    printf("G hat %d linear unabhaengige Spalten.\n", u);
    free(z);
    gleichungen_drucken(G, b, dimE);

    symmetrie = (int*)malloc((size_t)n * sizeof(int));
    ZUSICHERUNG(symmetrie != NULL);
    symmetrie_egalitaer(m, symmetrie);
    printf("\nsymmetrie = ");
    for (int i = 0; i < n; i++) printf("%d\t", symmetrie[i]);
    printf("\n");
    free(b);
    koeffizientenmatrix_freigeben(G);
    free(symmetrie);

    // summary
    printf("\n");
    printf("\t\t\tDimension Unterreaum\tDimension Unterreaum\n");
    printf("m\tDimension\tegalitaer\t\tvollstaendig egalitaer\n");
    printf("%d\t%d\t\t%d\t\t\t%d\n", m, n, u, f);
    printf("\n");
    printf("\t\t\tDimension\t\tDimension\n");
    printf("m\tDimension\tPolytop egalitaer\tPolytop vollstaendig egalitaer\n");
    printf("%d\t%d\t\t%d\t\t\t%d\n", m, n, n - u, n - f);
    printf("\n");
    printf("g2\tg3\te2\tve2\n");
    printf("%d\t%d\t%d\t%d\n\n", r2, r3, g_e, g_ve);
    return 0;
}

// A listing that could not be written to standard output ends with a message
// and status 1. The one word --help or --version is answered instead of read
// as m.
int main(int argc, char** argv)
{
    const int antwort = aufruf_beantworten(argc, argv, "talvonn", talvonn_hilfe);
    if (antwort >= 0) return antwort;
    return standardausgabe_pruefen("talvonn", talvonn(argc, argv));
}
