// Comparison of the stored vertex tables with statement 2: the optimum found
// in direction k equals the one found for the representative of k's class.
// Only diagonal cells are compared: cell [k][k] holds the optimum of the
// weight w_(k+1) in direction k.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "berichte_richtungen.h"

// The two tables of one kind held whole as cl_I; they are taken only when
// both files opened, so an m without files costs no memory. A pair that was
// not read counts as all zero.
struct eckentabellen {
    cl_I** Z;
    cl_I** N;
    int gelesen;
};

// One matrix of the pair, under the assertion that names it.
static cl_I** eckenmatrix_anlegen(int n, const char* name, const char* name0)
{
    const dimension d = {n, n};
    cl_I** M = clmatrix_anlegen(d);
    if (M == NULL) zusicherung_fehlgeschlagen(__FILE__, __LINE__, name);
    if (M[0] == NULL) zusicherung_fehlgeschlagen(__FILE__, __LINE__, name0);
    return M;
}

// Opens the numerator and, if it opened, the denominator table of kind art
// for m; when both opened, takes the pair (min_eckenZ/min_eckenN or
// max_eckenZ/max_eckenN) and reads it whole.
static void eckentabellen_lesen(eckentabellen* e, ergebnisart art, int m, int n,
                                char* nameZ, char* nameN)
{
    e->Z = NULL;
    e->N = NULL;
    e->gelesen = 0;
    dateiname_bilden(nameZ, art, m, ZAEHLERTABELLE);
    dateiname_bilden(nameN, art, m, NENNERTABELLE);
    tabellenleser t;
    if (!tabellen_oeffnen(&t, nameZ, nameN, n, VOR_JEDEM_WERT,
                          "!feof(file1)", "!feof(file2)", 0))
        return;
    if (ergebnisart_minimum(art)) {
        e->Z = eckenmatrix_anlegen(n, "min_eckenZ != NULL", "min_eckenZ[0] != NULL");
        e->N = eckenmatrix_anlegen(n, "min_eckenN != NULL", "min_eckenN[0] != NULL");
    } else {
        e->Z = eckenmatrix_anlegen(n, "max_eckenZ != NULL", "max_eckenZ[0] != NULL");
        e->N = eckenmatrix_anlegen(n, "max_eckenN != NULL", "max_eckenN[0] != NULL");
    }
    tabellen_ganz_lesen(&t, e->Z, e->N);
    tabellen_schliessen(&t);
    e->gelesen = 1;
}

static void eckentabellen_freigeben(eckentabellen* e)
{
    if (e->Z != NULL) clmatrix_freigeben(e->Z);
    if (e->N != NULL) clmatrix_freigeben(e->N);
    e->Z = NULL;
    e->N = NULL;
}

// A pair holds no data when it was not read, or when every row 1 .. n-1
// repeats row 0 in the columns 1 .. n-1 (what the one-sided fast strategies
// write when their shortcut fires). Column 0 is not compared.
static int keine_daten(const eckentabellen* e, int n)
{
    if (!e->gelesen) return 1;
    for (int i = 1; i < n; i++)
        for (int j = 1; j < n; j++)
            if (e->Z[i][j] != e->Z[0][j] || e->N[i][j] != e->N[0][j]) return 0;
    return 1;
}

// Whether direction k's diagonal cell equals that of its representative s.
static int diagonale_gleich(const eckentabellen* e, int k, int s)
{
    if (!e->gelesen) return 1;
    return e->Z[k][k] == e->Z[s][s] && e->N[k][k] == e->N[s][s];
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
    if (vollstaendig) {
        printf("+----------------------------------------------------+\n");
        printf("|    Schranken f\374r vollst\344ndig egalit\344re Gewichte    |\n");
        printf("+----------------------------------------------------+\n");
        printf("|       Vergleich mit Aussage 2 von Tesmar Kluv      |\n");
        printf("+----------------------------------------------------+\n");
    } else {
        printf("+-----------------------------------------+\n");
        printf("|    Schranken fuer egalit\344re Gewichte    |\n");
        printf("+-----------------------------------------+\n");
        printf("| Vergleich mit Aussage 2 von Tesmar Kluv |\n");
        printf("+-----------------------------------------+\n");
    }
    printf("m\tMinimum\tMaximum\n");

    char* dateiname[2];
    dateinamen_anlegen(dateiname, 2);
    const ergebnisart art_min = vollstaendig ? VE_MIN : E_MIN;
    const ergebnisart art_max = vollstaendig ? VE_MAX : E_MAX;

    for (int64_t lauf = von; lauf <= bis; lauf++) {
        const int m = (int)lauf;
        if (m % 6 == 0) continue;
        const int n = m / 2;

        eckentabellen minimum, maximum;
        eckentabellen_lesen(&minimum, art_min, m, n, dateiname[0], dateiname[1]);
        eckentabellen_lesen(&maximum, art_max, m, n, dateiname[0], dateiname[1]);

        if (!maximum.gelesen) {
            printf("(%d)\tkeine Daten\n", m);
            eckentabellen_freigeben(&minimum);
            continue;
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

        eckentabellen_freigeben(&minimum);
        eckentabellen_freigeben(&maximum);
        free(symmetrie);
    }

    dateinamen_freigeben(dateiname, 2);
    return 0;
}

int ausgabe_aussage_2_e(int von, int bis)
{
    return aussage_2(von, bis, 0);
}

int ausgabe_aussage_2_ve(int von, int bis)
{
    return aussage_2(von, bis, 1);
}
