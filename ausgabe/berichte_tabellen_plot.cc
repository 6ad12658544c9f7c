// LaTeX rows and plot columns of the four bounds of each m, and plot columns
// of the number of directions that attain each bound.
#include <cstdlib>

#include "berichte_tabellen.h"
#include "lesen.h"

static const ergebnisart arten[4] = {E_MIN, E_MAX, VE_MIN, VE_MAX};
static const char* const endtests[6] = {"!feof(file1)", "!feof(file2)", "!feof(file3)",
                                        "!feof(file4)", "!feof(file5)", "!feof(file6)"};

static void plot_kopf(const char* titel)
{
    printf("%s", titel);
    printf("# m\tMinimum, egalitaer\tMaximum, egalitaer\tMinimum, vollstaendig "
           "egalitaer\tMaximum, vollstaendig egalitaer\n");
    printf("#\n");
}

// The four bounds of every m of the range, one line each.
static int schrankenzeilen(int von, int bis, schrankenform form)
{
    char* dateiname[4];
    dateinamen_anlegen(dateiname, 4);
    if (form == SCHRANKEN_PLOT) plot_kopf("# Schranken fuer Gewichte\n");
    for (int64_t lauf = von; lauf <= bis; lauf++) {
        const int m = (int)lauf;
        if (m % 6 == 0) continue;
        schrankenzeile_drucken(m, dateiname, form);
    }
    dateinamen_freigeben(dateiname, 4);
    return 0;
}

int ausgabe_latex_schranken(int von, int bis)
{
    return schrankenzeilen(von, bis, SCHRANKEN_LATEX);
}

int ausgabe_plot_schranken(int von, int bis)
{
    return schrankenzeilen(von, bis, SCHRANKEN_PLOT);
}

int ausgabe_plot_anzahl(int von, int bis)
{
    char* dateiname[6];
    dateinamen_anlegen(dateiname, 6);
    plot_kopf("# Anzahl erreichbarer Richtungen fuer Gewichte\n");
    for (int64_t lauf = von; lauf <= bis; lauf++) {
        const int m = (int)lauf;
        if (m % 6 == 0) continue;
        const int n = m / 2;
        int anzahl[4] = {0, 0, 0, 0}, vorhanden[4] = {0, 0, 0, 0};
        for (int k = 0; k < 4; k++) {
            dateiname_bilden(dateiname[k], arten[k], m, ZUSAMMENFASSUNG);
            zusammenfassung z;
            if (!zusammenfassung_lesen(dateiname[k], ergebnisart_minimum(arten[k]),
                                       endtests[k], 0, &z))
                continue;
            dateiname_bilden(dateiname[4], arten[k], m, ZAEHLERTABELLE);
            dateiname_bilden(dateiname[5], arten[k], m, NENNERTABELLE);
            tabellenleser t;
            if (!tabellen_oeffnen(&t, dateiname[4], dateiname[5], n, PRO_ZEILE,
                                  endtests[4], endtests[5], 0))
                continue;
            for (int i = 0; i < n; i++)
                for (int j = 0; j < n; j++) {
                    uint32_t wertZ, wertN;
                    tabellen_zelle(&t, &wertZ, &wertN);
                    if (i == j && wertZ == z.Z && wertN == z.N) anzahl[k]++;
                }
            tabellen_schliessen(&t);
            vorhanden[k] = 1;
        }
        printf("%d", m);
        for (int k = 0; k < 4; k++) {
            printf("\t");
            if (vorhanden[k]) printf("%d", anzahl[k]);
        }
        printf("\n");
    }
    dateinamen_freigeben(dateiname, 6);
    return 0;
}
