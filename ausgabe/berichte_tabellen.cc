/*
 * Prints the stored results in two forms: a full listing for one m, and a table with a line for
 * each m of a range. The listing runs through auflistung, which calls abschnitt for the minimum
 * and then the maximum and turns a failed section into status 1. The range form runs through
 * schrankentabelle, where an absent summary becomes a question mark and the walk goes on. The
 * public overloads differ in their parameters and only fix the flag vollstaendig.
 */
#include "berichte_tabellen.h"

#include "bericht.h"

// One section of the listing: the summary and the two tables of kind art,
// all three files required. Returns 1 when it was printed; 0 after the
// message on a file that is missing (the assertion text of a failed open) or
// not the worker's. Nothing of the section is printed before all three files
// were read.
static int abschnitt(ergebnisart art, int m)
{
    tabellenpaar t;
    zusammenfassung z;
    lesefehler f;
    lesestand stand = tabellen_lesen("", art, m, 0, &t, &f);
    // The summary is read only after both tables succeeded, so f describes the first failure and z
    // is used only when stand is still GELESEN.
    if (stand == GELESEN) stand = zusammenfassung_lesen("", art, m, &z, &f);
    if (stand == FEHLT) {
        // The name in f.datei is compared with freshly built names to find which of the three
        // files is absent; whatever matches neither table is the summary.
        if (f.datei == ergebnisdateiname("", art, m, ZAEHLERTABELLE))
            zusicherung_melden(__FILE__, __LINE__, "ausgabefileZ != NULL");
        else if (f.datei == ergebnisdateiname("", art, m, NENNERTABELLE))
            zusicherung_melden(__FILE__, __LINE__, "ausgabefileN != NULL");
        else
            zusicherung_melden(__FILE__, __LINE__, "ausgabefile != NULL");
    }
    if (stand == FEHLERHAFT) lesefehler_melden(f);
    if (stand != GELESEN) return 0;

    const int minimum = ergebnisart_minimum(art);
    const char* wort = minimum ? "minimum" : "maximum";
    if (z.N == 1)
        printf("m = %d\n%s = %u\nCPU-Zeit = %0.3f\n", m, wort, z.Z, z.zeit);
    else
        printf("m = %d\n%s = %u/%u\nCPU-Zeit = %0.3f\n", m, wort, z.Z, z.N, z.zeit);
    printf("In der i-ten Zeile steht die Ecke, die gefunden wurde, als in die "
           "Richtung i %s wurde:\n",
           minimum ? "minimiert" : "maximiert");
    const size_t n = (size_t)t.n;
    // The cells lie row by row, so the last column ends the line: with n = 3 the indices 2, 5 and
    // 8 get a newline and the others a tab.
    for (size_t k = 0; k < t.Z.size(); k++)
        wert_drucken(t.Z[k], t.N[k], k % n < n - 1 ? "\t" : "\n");
    return 1;
}

// Status 1 when a section could not be printed.
static int auflistung(int m, int vollstaendig)
{
    printf("+----------------------------------------------------\n");
    if (vollstaendig)
        printf("| Schranken fuer vollstaendig egalitaere Gewichte: m = %d\n", m);
    else
        printf("| Schranken fuer egalitaere Gewichte: m = %d\n", m);
    printf("+--------------------------------------------------------------\n");
    // A failed minimum returns at once, so the maximum section is then neither read nor printed.
    if (!abschnitt(vollstaendig ? VE_MIN : E_MIN, m)) return 1;
    return abschnitt(vollstaendig ? VE_MAX : E_MAX, m) ? 0 : 1;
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
    const ergebnisart artmin = vollstaendig ? VE_MIN : E_MIN;
    const ergebnisart artmax = vollstaendig ? VE_MAX : E_MAX;
    auto zeile = [&](int m) {
        zusammenfassung zmin, zmax;
        const int hatmin = zusammenfassung_holen(artmin, m, &zmin);
        const int hatmax = zusammenfassung_holen(artmax, m, &zmax);
        // Both summaries are read before this line because the parentheses around m depend on
        // both: with only a maximum of 3/7 for m = 14 the row starts with (14), then shows ? and
        // 3/7.
        printf(hatmin && hatmax ? "%d\t" : "(%d)\t", m);
        if (hatmin)
            wert_drucken(zmin.Z, zmin.N, "\t\t");
        else
            printf("?\t\t");
        if (hatmax)
            wert_drucken(zmax.Z, zmax.N, "\n");
        else
            printf("?\n");
    };
    const char* kopf = "m\tMinimum\t\tMaximum\n";
    if (vollstaendig)
        return bereich_durchlaufen({" Schranken fuer vollstaendig egalitaere Gewichte "}, kopf,
                                   von, bis, zeile);
    return bereich_durchlaufen({" Schranken fuer egalitaere Gewichte "}, kopf, von, bis, zeile);
}

int ausgabe_egalitaer(int von, int bis)
{
    return schrankentabelle(von, bis, 0);
}

int ausgabe_vollstaendig_egalitaer(int von, int bis)
{
    return schrankentabelle(von, bis, 1);
}
