/*
 * Prints, for the m of a range, the stored minimum and one example row scaled by it, as plain text
 * or as LaTeX table rows. The two public reports differ only in the result kind and the heading
 * they hand to one shared routine. For each m the summary is fetched first, because its minimum is
 * the value the table search looks for. The same beispielsuche then carries the directions and the
 * example through scaling, printing and release.
 */
#include "berichte_beispiele.h"

#include <cstdlib>

// One row: m, the minimum, its reciprocal, the example. A value that is not
// there (no summary; no reciprocal of 0; no example) leaves its cell empty
// or the example as "()".
static void latex_ausgeben(const beispielsuche* s, int m, int gelesen,
                           const zusammenfassung* z, int beispiel)
{
    printf("$%d$&", m);
    if (gelesen) {
        if (z->N == 1)
            printf("$%u$", z->Z);
        else
            printf("$\\frac{%u}{%u}$", z->Z, z->N);
    }
    printf("&");
    // A minimum of 2/3 gives 3/2 here, and 1/4 gives the plain 4.
    if (gelesen && z->Z != 0 && z->N != 0) {
        if (z->Z == 1)
            printf("$%u$", z->N);
        else
            printf("$\\frac{%u}{%u}$", z->N, z->Z);
    }
    printf("&");
    if (beispiel) {
        for (int l = 0; l < s->n; l++) {
            // The first pass opens the tuple. An example exists only when a row was found, so n is
            // at least 1 and the closing bracket has its opening one.
            printf(l == 0 ? "$(" : "$, $");
            clwert_drucken(s->Z[l], s->N[l], 1);
        }
        printf(")$ \\\\ \\hline\n");
    } else {
        printf("$()$ \\\\ \\hline\n");
    }
}

static int normierter_bericht(ergebnisart art, const char* ueberschrift, int von, int bis,
                              int latex)
{
    if (!latex) {
        printf("%s", ueberschrift);
        printf("(Das Beispiel ist in die 'kleinste' erreichbare Richtung gefunden worden.)\n");
        printf("(Der Normalisator ist das Minimum.)\n");
        printf("\n");
    }
    bereich_durchlaufen({}, "", von, bis, [&](int m) {
        beispielsuche s;
        beispielsuche_beginnen(&s, m);

        if (!latex) printf("m = %d\n", m);
        zusammenfassung z;
        // z is meaningful only when gelesen is set, so the later uses of it test gelesen first.
        const int gelesen = zusammenfassung_holen(art, m, &z);
        int beispiel = 0;
        if (gelesen) {
            if (!latex) {
                if (z.N == 1)
                    printf("minimum = %u\n", z.Z);
                else
                    printf("minimum = %u/%u\n", z.Z, z.N);
            }
            if (beispiel_tabellen_lesen(&s, m, art, 0, z.Z, z.N))
                beispiel = beispiel_normieren(&s, z.Z, z.N);
        }

        if (latex)
            latex_ausgeben(&s, m, gelesen, &z, beispiel);
        else
            beispiel_klartext_drucken(&s, "Minimum", beispiel);
        beispielsuche_freigeben(&s);
    });
    printf("\n");
    return 0;
}

int ausgabe_beispiel_egalitaer_min(int von, int bis, int latex)
{
    return normierter_bericht(
        E_MIN, "erreichbare Richtungen und Beispiel fuer egalitaere Gewichte, Minimum\n", von,
        bis, latex);
}

int ausgabe_beispiel_vollstaendig_egalitaer_min(int von, int bis, int latex)
{
    return normierter_bericht(
        VE_MIN,
        "erreichbare Richtungen und Beispiel fuer vollstaendig egalitaere Gewichte, Minimum\n",
        von, bis, latex);
}
