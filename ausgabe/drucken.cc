// Printing the values the reports read.
#include "bericht.h"

void wert_drucken(uint32_t Z, uint32_t N, const char* trenner)
{
    if (N == 1)
        printf("%u%s", Z, trenner);
    else
        printf("%u/%u%s", Z, N, trenner);
}

void wert_drucken_latex(uint32_t Z, uint32_t N)
{
    if (N == 1)
        printf("%u", Z);
    else
        printf("$\\frac{%u}{%u}$", Z, N);
}

// Both operands become double before the division, since an integer division would drop the
// fraction: 1/3 prints as 0.33333333333333.
void wert_drucken_plot(uint32_t Z, uint32_t N)
{
    if (N == 1)
        printf("%1.14f", (double)Z);
    else
        printf("%1.14f", (double)Z / (double)N);
}

void schrankenzeile_drucken(int m, schrankenform form)
{
    static const ergebnisart arten[4] = {E_MIN, E_MAX, VE_MIN, VE_MAX};
    zusammenfassung z[4];
    int vorhanden[4];
    // All four summaries are read before the line is begun, so a message about a malformed one
    // cannot land in the middle of it.
    for (int k = 0; k < 4; k++) vorhanden[k] = zusammenfassung_holen(arten[k], m, &z[k]);
    printf("%d", m);
    for (int k = 0; k < 4; k++) {
        printf(form == SCHRANKEN_LATEX ? "\t&" : "\t");
        // The separator is already out, so an absent bound leaves an empty column and the later
        // ones keep their place.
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

// The LaTeX form has no dollar signs, unlike wert_drucken_latex, so the caller must already be in
// math mode.
void clwert_drucken(const cl_I& Z, const cl_I& N, int latex)
{
    if (N == 1)
        printf("%s", dezimaltext(Z).c_str());
    else if (latex)
        printf("\\frac{%s}{%s}", dezimaltext(Z).c_str(), dezimaltext(N).c_str());
    else
        printf("%s/%s", dezimaltext(Z).c_str(), dezimaltext(N).c_str());
}
