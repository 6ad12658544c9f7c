// Comparison of the stored vertex tables with statement 2: the optimum found
// in direction k equals the one found for the representative of k's class.
// Only diagonal cells are compared: cell [k][k] holds the optimum of the
// weight w_(k+1) in direction k.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "berichte_richtungen.h"

// The two tables of one kind, held whole; a pair that was not read counts
// as all zero.
struct eckentabellen {
    tabellenpaar t;
    int gelesen;
};

// Whether cell (i, j) of the pair equals cell (k, l).
static int zellen_gleich(const eckentabellen* e, int i, int j, int k, int l)
{
    const size_t a = (size_t)i * e->t.n + j, b = (size_t)k * e->t.n + l;
    return e->t.Z[a] == e->t.Z[b] && e->t.N[a] == e->t.N[b];
}

// A pair holds no data when it was not read, or when every row 1 .. n-1
// repeats row 0 in the columns 1 .. n-1 (what the one-sided fast strategies
// write when their shortcut fires). Column 0 is not compared.
static int keine_daten(const eckentabellen* e, int n)
{
    if (!e->gelesen) return 1;
    for (int i = 1; i < n; i++)
        for (int j = 1; j < n; j++)
            if (!zellen_gleich(e, i, j, 0, j)) return 0;
    return 1;
}

// Whether direction k's diagonal cell equals that of its representative s.
static int diagonale_gleich(const eckentabellen* e, int k, int s)
{
    if (!e->gelesen) return 1;
    return zellen_gleich(e, k, k, s, s);
}

static int verdikt(const eckentabellen* e, const int* symmetrie, int n)
{
    for (int k = 0; k < n; k++)
        if (!diagonale_gleich(e, k, symmetrie[k])) return 0;
    return 1;
}

// The pairs (k <!=> s) of every violating direction, counted from 0.
static void verletzungen_drucken(const eckentabellen* e, const int* symmetrie, int n)
{
    for (int k = 0; k < n; k++)
        if (!diagonale_gleich(e, k, symmetrie[k])) printf("   (%d <!=> %d)", k, symmetrie[k]);
    printf("\n");
}

static int aussage_2(int von, int bis, int vollstaendig)
{
    const ergebnisart art_min = vollstaendig ? VE_MIN : E_MIN;
    const ergebnisart art_max = vollstaendig ? VE_MAX : E_MAX;
    auto zeile = [&](int m) {
        const int n = m / 2;
        eckentabellen minimum, maximum;
        minimum.gelesen = tabellen_holen(art_min, m, &minimum.t);
        maximum.gelesen = tabellen_holen(art_max, m, &maximum.t);
        if (!maximum.gelesen) {
            printf("(%d)\tkeine Daten\n", m);
            return;
        }

        // The classes are needed only for a verdict.
        int* symmetrie = richtungsklassen(m, vollstaendig);
        const int min_leer = keine_daten(&minimum, n);
        const int max_leer = keine_daten(&maximum, n);
        const int min_ok = verdikt(&minimum, symmetrie, n);
        const int max_ok = verdikt(&maximum, symmetrie, n);

        printf("%d\t", m);
        printf("%s", min_leer ? "  \t" : min_ok ? "OK\t" : "verletzt\t");
        printf("%s", max_leer ? "  \n" : max_ok ? "OK\n" : "verletzt\n");
        if (!min_ok && !min_leer) {
            printf("\tMinimum verletzt f\374r m=%d:", m);
            verletzungen_drucken(&minimum, symmetrie, n);
        }
        if (!max_ok && !max_leer) {
            printf("\tMaximum verletzt f\374r m=%d:", m);
            verletzungen_drucken(&maximum, symmetrie, n);
        }
        free(symmetrie);
    };
    const char* kopf = "m\tMinimum\tMaximum\n";
    if (vollstaendig)
        return bereich_durchlaufen({"    Schranken f\374r vollst\344ndig egalit\344re Gewichte    ",
                                    NULL, "       Vergleich mit Aussage 2 von Tesmar Kluv      "},
                                   kopf, von, bis, zeile);
    return bereich_durchlaufen({"    Schranken fuer egalit\344re Gewichte    ", NULL,
                                " Vergleich mit Aussage 2 von Tesmar Kluv "},
                               kopf, von, bis, zeile);
}

int ausgabe_aussage_2_e(int von, int bis)
{
    return aussage_2(von, bis, 0);
}

int ausgabe_aussage_2_ve(int von, int bis)
{
    return aussage_2(von, bis, 1);
}
