/*
 * Prints, for each m of a range, the stored bound, the directions that attain it and one example
 * vector, either as plain text or as rows of a LaTeX table. The four public reports differ only in
 * the entry of arten they hand to beispielbericht. For each m it starts a search, reads the
 * summary, lets beispiel_tabellen_lesen compare the table diagonal with that bound, prints and
 * frees the search. Missing files do not end the walk: the m is still printed, with an empty
 * search.
 */
#include "berichte_beispiele.h"

#include <cstdlib>

// Words of the four reports.
struct beispielart {
    // Selects both the summary and the tables, so bound and example come from the same kind.
    ergebnisart art;
    int vollstaendig;          // refined direction classes
    const char* ueberschrift;  // heading line (plain only)
    const char* schranke;      // "minimum" or "maximum"
    const char* wort;          // "Minimum" or "Maximum"
};

// The public functions pick their entry by position, so reordering the entries would exchange the
// reports.
static const beispielart arten[4] = {
    {E_MIN, 0, "erreichbare Richtungen und Beispiel fuer egalitaere Gewichte, Minimum\n",
     "minimum", "Minimum"},
    {E_MAX, 0, "erreichbare Richtungen und Beispiel fuer egalitaere Gewichte, Maximum\n",
     "maximum", "Maximum"},
    {VE_MIN, 1,
     "erreichbare Richtungen und Beispiel fuer vollstaendig egalitaere Gewichte, Minimum\n",
     "minimum", "Minimum"},
    {VE_MAX, 1,
     "erreichbare Richtungen und Beispiel fuer vollstaendig egalitaere Gewichte, Maximum\n",
     "maximum", "Maximum"},
};

// Writes the third and last cell of a row; beispielbericht has already printed m and the bound.
static void latex_ausgeben(const beispielsuche* s, int breite)
{
    const int n = s->n;
    if (breite == 0) {
        printf("\t&$\\begin{array}{c}\\mbox{");
    } else {
        // n / 60 is an integer division, so the height grows in steps: n = 59 gives 0.6 cm, n =
        // 150 gives 2 * 0.3 + 0.6 = 1.2 cm.
        const double hoehe = (n / 60) * 0.3 + 0.6;
        printf("\t&\\resizebox{%dcm}{%1.1fcm}{ $\\begin{array}{c}\\mbox{", breite, hoehe);
    }
    // An m without attaining direction leaves the box empty.
    for (int l = 0; l < s->anzahl; l++) {
        if (l > 0) printf(", ");
        printf("%d", s->richtungen[l]);
    }
    printf("} \\\\ ");
    // The scaled form breaks the vector into matrix rows of 60 coordinates.
    const int spalten = breite == 0 ? n : min(60, n);
    printf("\\left( \\begin{array}{*{%d}{c}}", spalten);
    for (int l = 0; l < n; l++) {
        if (l > 0) {
            if (breite != 0 && l % 60 == 0)
                printf(" \\\\ ");
            else
                printf("&");
        }
        // Before coordinate l = 60 the scaled form has started a new matrix row instead of writing
        // a separator.
        beispielkoordinate_drucken(s, l, 1);
    }
    if (breite == 0)
        printf(" \\\\ \\end{array} \\right)\\vspace{0.1cm}\\end{array}$ \\\\ \\hline");
    else
        printf(" \\\\ \\end{array} \\right)\\vspace{0.1cm}\\end{array}$ } \\\\ \\hline");
    printf("\n");
}

static int beispielbericht(const beispielart* a, int von, int bis, int latex, int breite)
{
    if (!latex) {
        printf("%s", a->ueberschrift);
        printf("(Das Beispiel ist in die 'kleinste' erreichbare Richtung gefunden worden.)\n");
    }
    bereich_durchlaufen({}, "\n", von, bis, [&](int m) {
        beispielsuche s;
        beispielsuche_beginnen(&s, m);

        if (latex)
            printf("%d", m);
        else
            printf("m = %d\n", m);

        zusammenfassung z;
        if (zusammenfassung_holen(a->art, m, &z)) {
            if (latex) {
                if (z.N == 1)
                    printf("\t&$%u$", z.Z);
                else
                    printf("\t&$\\frac{%u}{%u}$", z.Z, z.N);
            } else {
                if (z.N == 1)
                    printf("%s = %u\n", a->schranke, z.Z);
                else
                    printf("%s = %u/%u\n", a->schranke, z.Z, z.N);
            }
            // The result is not needed: if the tables cannot be read, the search stays empty and
            // is printed as such.
            beispiel_tabellen_lesen(&s, m, a->art, a->vollstaendig, z.Z, z.N);
        } else if (latex) {
            // The bound column stays, empty, so the row keeps its columns.
            printf("\t&");
        }

        if (latex)
            latex_ausgeben(&s, breite);
        else
            beispiel_klartext_drucken(&s, a->wort, 1);
        // Each m has its own search, so its arrays must be released before the next m.
        beispielsuche_freigeben(&s);
    });
    printf("\n");
    return 0;
}

int ausgabe_beispiel_egalitaer_min(int von, int bis, int latex, int breite)
{
    return beispielbericht(&arten[0], von, bis, latex, breite);
}

int ausgabe_beispiel_egalitaer_max(int von, int bis, int latex, int breite)
{
    return beispielbericht(&arten[1], von, bis, latex, breite);
}

int ausgabe_beispiel_vollstaendig_egalitaer_min(int von, int bis, int latex, int breite)
{
    return beispielbericht(&arten[2], von, bis, latex, breite);
}

int ausgabe_beispiel_vollstaendig_egalitaer_max(int von, int bis, int latex, int breite)
{
    return beispielbericht(&arten[3], von, bis, latex, breite);
}
