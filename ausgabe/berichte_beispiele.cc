#include "berichte_beispiele.h"

#include <cstdlib>

// Words of the four reports.
struct beispielart {
    ergebnisart art;
    int vollstaendig;          // refined direction classes
    const char* ueberschrift;  // heading line (plain only)
    const char* schranke;      // "minimum" or "maximum"
    const char* wort;          // "Minimum" or "Maximum"
};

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

// One stored coordinate: "Z" when its denominator is 1, otherwise "Z/N"
// (plain) or "\frac{Z}{N}" (LaTeX, inside math); a cell without value is 0/0.
static void koordinate(const cl_I& Z, const cl_I& N, int latex)
{
    if (N == 1)
        printf("%s", dezimaltext(Z).c_str());
    else if (latex)
        printf("\\frac{%s}{%s}", dezimaltext(Z).c_str(), dezimaltext(N).c_str());
    else
        printf("%s/%s", dezimaltext(Z).c_str(), dezimaltext(N).c_str());
}

// The first attaining direction, or 0 when none attains the bound.
static int erste_richtung(const beispielsuche* s)
{
    return s->anzahl > 0 ? s->richtungen[0] : 0;
}

static void klartext_ausgeben(const beispielsuche* s, const beispielart* a)
{
    printf("%s auf %d Richtungen erreichbar.\n", a->wort, s->anzahl);
    printf("Richtungen: %d", erste_richtung(s));
    for (int l = 1; l < s->anzahl; l++) printf("\t%d", s->richtungen[l]);
    printf("\n");
    printf("%s in Richtung %d: (", a->wort, erste_richtung(s));
    for (int l = 0; l < s->n; l++) {
        if (l > 0) printf(", ");
        koordinate(s->Z[l], s->N[l], 0);
    }
    printf(")\n");
    printf("\n");
}

static void latex_ausgeben(const beispielsuche* s, int breite)
{
    const int n = s->n;
    if (breite == 0) {
        printf("\t&$\\begin{array}{c}\\mbox{");
    } else {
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
        koordinate(s->Z[l], s->N[l], 1);
    }
    if (breite == 0)
        printf(" \\\\ \\end{array} \\right)\\vspace{0.1cm}\\end{array}$ \\\\ \\hline");
    else
        printf(" \\\\ \\end{array} \\right)\\vspace{0.1cm}\\end{array}$ } \\\\ \\hline");
    printf("\n");
}

static int beispielbericht(const beispielart* a, int von, int bis, int latex, int breite)
{
    char* dateiname[3];
    dateinamen_anlegen(dateiname, 3);
    char* const dateiname1 = dateiname[0];
    char* const dateiname2 = dateiname[1];
    char* const dateiname3 = dateiname[2];

    if (!latex) {
        printf("%s", a->ueberschrift);
        printf("(Das Beispiel ist in die 'kleinste' erreichbare Richtung gefunden worden.)\n");
    }
    printf("\n");

    for (int64_t lauf = von; lauf <= bis; lauf++) {
        const int m = (int)lauf;
        if (m % 6 == 0) continue;
        beispielsuche s;
        beispielsuche_anlegen(&s, m);

        if (latex)
            printf("%d", m);
        else
            printf("m = %d\n", m);

        dateiname_bilden(dateiname1, a->art, m, ZUSAMMENFASSUNG);
        zusammenfassung z;
        const int gelesen = zusammenfassung_lesen(dateiname1, ergebnisart_minimum(a->art),
                                                  "!feof(file1)", ENDTEST_VOR_M, &z);
        if (gelesen) {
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
            beispiel_tabellen_lesen(&s, m, a->art, a->vollstaendig, z.Z, z.N, dateiname2,
                                    dateiname3);
        } else if (latex) {
            // The bound column stays, empty, so the row keeps its columns.
            printf("\t&");
        }

        if (latex)
            latex_ausgeben(&s, breite);
        else
            klartext_ausgeben(&s, a);
        beispielsuche_freigeben(&s);
    }

    dateinamen_freigeben(dateiname, 3);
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
