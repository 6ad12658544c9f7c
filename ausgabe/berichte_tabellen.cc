#include "berichte_tabellen.h"

#include <cstdlib>

#include "lesen.h"

// One section of the listing: the summary and the two tables of kind art,
// all three files required. Returns the m stored in the summary, which from
// here on stands for the m of the command line.
static int abschnitt(ergebnisart art, int m)
{
    char* dateiname = (char*)malloc(3 * DATEINAME_GROESSE);
    ZUSICHERUNG(dateiname != NULL);
    char* nameZ = dateiname;
    char* nameN = dateiname + DATEINAME_GROESSE;
    char* name = dateiname + 2 * DATEINAME_GROESSE;
    dateiname_bilden(nameZ, art, m, ZAEHLERTABELLE);
    dateiname_bilden(nameN, art, m, NENNERTABELLE);
    dateiname_bilden(name, art, m, ZUSAMMENFASSUNG);

    // Both tables are opened before the summary, and the summary is read
    // before the tables: its m sets their size. Nothing of the section is
    // printed before all three files have shown their form.
    tabellenleser t;
    tabellen_oeffnen(&t, nameZ, nameN, 0, NACH_JEDEM_WERT, "!feof(ausgabefileZ)",
                     "!feof(ausgabefileN)", 1);
    const int minimum = ergebnisart_minimum(art);
    zusammenfassung z;
    zusammenfassung_lesen(name, minimum, "!feof(ausgabefile)", PFLICHT | ENDTEST_NACH_SCHRANKE,
                          &z);
    m = z.m;
    const int n = m / 2;
    t.n = n;
    tabellen_form_pruefen(&t, 1);

    const char* wort = minimum ? "minimum" : "maximum";
    if (z.N == 1)
        printf("m = %d\n%s = %u\nCPU-Zeit = %0.3f\n", m, wort, z.Z, z.zeit);
    else
        printf("m = %d\n%s = %u/%u\nCPU-Zeit = %0.3f\n", m, wort, z.Z, z.N, z.zeit);
    printf("In der i-ten Zeile steht die Ecke, die gefunden wurde, als in die "
           "Richtung i %s wurde:\n",
           minimum ? "minimiert" : "maximiert");

    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) {
            uint32_t wertZ, wertN;
            tabellen_zelle(&t, &wertZ, &wertN);
            wert_drucken(wertZ, wertN, j < n - 1 ? "\t" : "\n");
        }
    tabellen_schliessen(&t);
    free(dateiname);
    return m;
}

static int auflistung(int m, int vollstaendig)
{
    printf("+----------------------------------------------------\n");
    if (vollstaendig)
        printf("| Schranken fuer vollstaendig egalitaere Gewichte: m = %d\n", m);
    else
        printf("| Schranken fuer egalitaere Gewichte: m = %d\n", m);
    printf("+--------------------------------------------------------------\n");
    m = abschnitt(vollstaendig ? VE_MIN : E_MIN, m);
    abschnitt(vollstaendig ? VE_MAX : E_MAX, m);
    return 0;
}

int ausgabe_egalitaer(int m)
{
    return auflistung(m, 0);
}

int ausgabe_vollstaendig_egalitaer(int m)
{
    return auflistung(m, 1);
}

static int schrankentabelle(int von, int bis, int vollstaendig)
{
    if (vollstaendig) {
        printf("+-------------------------------------------------+\n");
        printf("| Schranken fuer vollstaendig egalitaere Gewichte |\n");
        printf("+-------------------------------------------------+\n");
    } else {
        printf("+------------------------------------+\n");
        printf("| Schranken fuer egalitaere Gewichte |\n");
        printf("+------------------------------------+\n");
    }
    printf("m\tMinimum\t\tMaximum\n");
    char* dateiname[2];
    dateinamen_anlegen(dateiname, 2);
    const ergebnisart artmin = vollstaendig ? VE_MIN : E_MIN;
    const ergebnisart artmax = vollstaendig ? VE_MAX : E_MAX;

    for (int64_t lauf = von; lauf <= bis; lauf++) {
        const int m = (int)lauf;
        if (m % 6 == 0) continue;
        dateiname_bilden(dateiname[0], artmin, m, ZUSAMMENFASSUNG);
        dateiname_bilden(dateiname[1], artmax, m, ZUSAMMENFASSUNG);
        zusammenfassung zmin, zmax;
        const int hatmin = zusammenfassung_lesen(dateiname[0], 1, "!feof(file1)", 0, &zmin);
        const int hatmax = zusammenfassung_lesen(dateiname[1], 0, "!feof(file2)", 0, &zmax);
        printf(hatmin && hatmax ? "%d\t" : "(%d)\t", m);
        if (hatmin)
            wert_drucken(zmin.Z, zmin.N, "\t\t");
        else
            printf("?\t\t");
        if (hatmax)
            wert_drucken(zmax.Z, zmax.N, "\n");
        else
            printf("?\n");
    }
    dateinamen_freigeben(dateiname, 2);
    return 0;
}

int ausgabe_egalitaer(int von, int bis)
{
    return schrankentabelle(von, bis, 0);
}

int ausgabe_vollstaendig_egalitaer(int von, int bis)
{
    return schrankentabelle(von, bis, 1);
}
