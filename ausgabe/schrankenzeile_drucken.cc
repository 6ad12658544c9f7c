/*
 * Prints one table row for m: the bounds of the four kinds in the order of arten, in the notation
 * that form selects.
 */
#include "bericht.h"

void schrankenzeile_drucken(int m, schrankenform form)
{
    static const ergebnisart arten[4] = {E_MIN, E_MAX, VE_MIN, VE_MAX};
    zusammenfassung z[4];
    int vorhanden[4];
    for (int k = 0; k < 4; k++) vorhanden[k] = zusammenfassung_holen(arten[k], m, &z[k]);
    printf("%d", m);
    for (int k = 0; k < 4; k++) {
        printf(form == SCHRANKEN_LATEX ? "\t&" : "\t");
        // The separator is already out, so a kind without a readable summary leaves an empty cell
        // and later columns stay aligned.
        if (!vorhanden[k]) continue;
        if (form == SCHRANKEN_LATEX)
            wert_drucken_latex(z[k].Z, z[k].N);
        else if (form == SCHRANKEN_PLOT)
            wert_drucken_plot(z[k].Z, z[k].N);
        else
            wert_drucken(z[k].Z, z[k].N, "");
    }
    printf(form == SCHRANKEN_LATEX ? "\t\\\\ \\hline\n" : "\n");
}
