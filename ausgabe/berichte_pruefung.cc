#include "berichte_pruefung.h"


#include "bericht.h"

// Verdicts of the verification report.
enum { URTEIL_OK = 0, URTEIL_KURZ = 1, URTEIL_FALSCH = 2 };

// Checks the two tables of kind art for m; returns 0 when they are not both
// there, otherwise 1 with the verdict in *urteil. A table that ends early or
// is otherwise not of the form is named on standard error and incomplete
// (verdict 1); a name that is no file, or no file that can be read, is named
// and missing. A diagonal cell without value (a numerator or denominator 0)
// is a wrong value.
static int tabellen_pruefen(ergebnisart art, int m, int* urteil)
{
    tabellenpaar t;
    lesefehler f;
    *urteil = URTEIL_OK;
    const lesestand stand = tabellen_lesen("", art, m, 1, &t, &f);
    if (stand == FEHLT) return 0;
    if (stand == FEHLERHAFT) {
        lesefehler_melden(f);
        *urteil = URTEIL_KURZ;
        return f.zeile != 0;
    }
    for (int i = 0; i < t.n; i++) {
        const size_t k = (size_t)i * t.n + i;
        if (t.Z[k] == 0 || t.N[k] == 0) *urteil = URTEIL_FALSCH;
    }
    return 1;
}

static void urteil_drucken(int vorhanden, int urteil)
{
    if (!vorhanden) return;
    if (urteil == URTEIL_OK)
        printf("OK");
    else
        printf("%d", urteil);
}

int ausgabe_ueberpruefe(int von, int bis)
{
    static const ergebnisart arten[4] = {E_MIN, E_MAX, VE_MIN, VE_MAX};
    static const char* const trenner[4] = {"\t", "\t\t", "\t", "\n"};
    return bereich_durchlaufen(
        {"    Schranken f\374r Gewichte, berechnete Werte \374berpr\374fen    "},
        "+ [leer] : Datei(en) nicht vorhanden                        +\n"
        "+ 1      : Datei(en) nicht vollstaendig                     +\n"
        "+ 2      : Es kommen falsche Werte vor.                     +\n"
        "+-----------------------------------------------------------+\n"
        "\tegalit\344r\t\tvollst\344ndig egalit\344r\n"
        "m\tMinimum\tMaximum\t\tMinimum\tMaximum\n",
        von, bis, [](int m) {
            int vorhanden[4], urteil[4];
            for (int k = 0; k < 4; k++) vorhanden[k] = tabellen_pruefen(arten[k], m, &urteil[k]);
            printf("%d\t", m);
            for (int k = 0; k < 4; k++) {
                urteil_drucken(vorhanden[k], urteil[k]);
                printf("%s", trenner[k]);
            }
        });
}

static int zeittabelle(int von, int bis, int vollstaendig)
{
    const ergebnisart artmin = vollstaendig ? VE_MIN : E_MIN;
    const ergebnisart artmax = vollstaendig ? VE_MAX : E_MAX;
    double summe_min = 0, summe_max = 0;
    auto zeile = [&](int m) {
        if (m % 6 == 0) {
            printf("%d\t0\t\t0\n", m);
            return;
        }
        zusammenfassung zmin, zmax;
        const int hatmin = zusammenfassung_holen(artmin, m, &zmin);
        const double zeit_min = zmin.zeit;
        if (hatmin) summe_min += zeit_min;
        const int hatmax = zusammenfassung_holen(artmax, m, &zmax);
        const double zeit_max = zmax.zeit;
        if (hatmax) summe_max += zeit_max;
        printf("%d\t", m);
        if (hatmin)
            printf("%0.3f\t\t", zeit_min);
        else
            printf("0\t\t");
        if (hatmax)
            printf("%0.3f\n", zeit_max);
        else
            printf("0\n");
    };
    const char* kopf = " \tCPU-Zeit\tCPU-Zeit\nm\tMinimum\t\tMaximum\n";
    if (vollstaendig)
        bereich_durchlaufen({" benoetigte CPU-Zeit um Schranken                   ",
                             " fuer vollstaendig egalitaere Gewichte zu berechnen "},
                            kopf, von, bis, zeile, SECHSER_MIT);
    else
        bereich_durchlaufen({" benoetigte CPU-Zeit um Schranken      ",
                             " fuer egalitaere Gewichte zu berechnen "},
                            kopf, von, bis, zeile, SECHSER_MIT);
    printf("\nGesamtzeit m=%d...%d:\n", von, bis);
    printf("\tMinimieren: %0.3f Sekunden\n", summe_min);
    printf("\tMaximieren: %0.3f Sekunden\n\n", summe_max);
    return 0;
}

int ausgabe_zeit_egalitaer(int von, int bis)
{
    return zeittabelle(von, bis, 0);
}

int ausgabe_zeit_vollstaendig_egalitaer(int von, int bis)
{
    return zeittabelle(von, bis, 1);
}
