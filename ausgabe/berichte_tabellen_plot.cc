// LaTeX rows and plot columns of the four bounds of each m, and plot columns
// of the number of directions that attain each bound.
#include "berichte_tabellen.h"
#include "bericht.h"

// Shared heading of both plot reports. Its column order must match the order E_MIN, E_MAX, VE_MIN,
// VE_MAX in which the values are printed.
static const char* const PLOT_SPALTEN =
    "# m\tMinimum, egalitaer\tMaximum, egalitaer\tMinimum, vollstaendig "
    "egalitaer\tMaximum, vollstaendig egalitaer\n#\n";

int ausgabe_latex_schranken(int von, int bis)
{
    return bereich_durchlaufen({}, "", von, bis,
                               [](int m) { schrankenzeile_drucken(m, SCHRANKEN_LATEX); });
}

int ausgabe_plot_schranken(int von, int bis)
{
    printf("# Schranken fuer Gewichte\n");
    return bereich_durchlaufen({}, PLOT_SPALTEN, von, bis,
                               [](int m) { schrankenzeile_drucken(m, SCHRANKEN_PLOT); });
}

int ausgabe_plot_anzahl(int von, int bis)
{
    static const ergebnisart arten[4] = {E_MIN, E_MAX, VE_MIN, VE_MAX};
    printf("# Anzahl erreichbarer Richtungen fuer Gewichte\n");
    return bereich_durchlaufen({}, PLOT_SPALTEN, von, bis, [](int m) {
        int anzahl[4] = {0, 0, 0, 0}, vorhanden[4] = {0, 0, 0, 0};
        for (int k = 0; k < 4; k++) {
            zusammenfassung z;
            tabellenpaar t;
            // Skipping here leaves vorhanden[k] at 0, so the column stays empty; a printed 0 means
            // instead that the files were read and no direction attains the bound.
            if (!zusammenfassung_holen(arten[k], m, &z) || !tabellen_holen(arten[k], m, &t))
                continue;
            // Walks the diagonal, for n = 3 the indices 0, 4 and 8, over all directions and not
            // just representatives. Numerator and denominator are compared separately, so 1/2 and
            // 2/4 would not match.
            for (int i = 0; i < t.n; i++)
                if (t.Z[(size_t)i * t.n + i] == z.Z && t.N[(size_t)i * t.n + i] == z.N) anzahl[k]++;
            vorhanden[k] = 1;
        }
        printf("%d", m);
        for (int k = 0; k < 4; k++) {
            printf("\t");
            if (vorhanden[k]) printf("%d", anzahl[k]);
        }
        printf("\n");
    });
}
