#include "berichte_pruefung.h"

#include <cmath>
#include <cstdlib>

#include "lesen.h"

// Verdicts of the verification report.
enum { URTEIL_OK = 0, URTEIL_KURZ = 1, URTEIL_FALSCH = 2 };

// Checks the two tables of kind art for m; returns 0 when they are not both
// there, otherwise 1 with the verdict in *urteil.
static int tabellen_pruefen(ergebnisart art, int m, char* nameZ, char* nameN, int* urteil)
{
    const int n = m / 2;
    *urteil = URTEIL_OK;
    dateiname_bilden(nameZ, art, m, ZAEHLERTABELLE);
    dateiname_bilden(nameN, art, m, NENNERTABELLE);
    tabellenleser t;
    if (!tabellen_oeffnen(&t, nameZ, nameN, n, GEZAEHLT, "", "", 0)) return 0;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) {
            uint32_t wertZ, wertN;
            if (!tabellen_zelle(&t, &wertZ, &wertN)) {
                *urteil = URTEIL_KURZ;
                i = n;
                break;
            }
            if (*urteil == URTEIL_OK && i == j && (wertZ == 0 || wertN == 0))
                *urteil = URTEIL_FALSCH;
        }
    tabellen_schliessen(&t);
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
    printf("+-----------------------------------------------------------+\n");
    printf("|    Schranken f\374r Gewichte, berechnete Werte \374berpr\374fen    |\n");
    printf("+-----------------------------------------------------------+\n");
    printf("+ [leer] : Datei(en) nicht vorhanden                        +\n");
    printf("+ 1      : Datei(en) nicht vollstaendig                     +\n");
    printf("+ 2      : Es kommen falsche Werte vor.                     +\n");
    printf("+-----------------------------------------------------------+\n");
    printf("\tegalit\344r\t\tvollst\344ndig egalit\344r\n");
    printf("m\tMinimum\tMaximum\t\tMinimum\tMaximum\n");

    char* e_dateiname1 = (char*)malloc(DATEINAME_GROESSE);
    ZUSICHERUNG(e_dateiname1 != NULL);
    char* e_dateiname2 = (char*)malloc(DATEINAME_GROESSE);
    ZUSICHERUNG(e_dateiname2 != NULL);
    char* ve_dateiname1 = (char*)malloc(DATEINAME_GROESSE);
    ZUSICHERUNG(ve_dateiname1 != NULL);
    char* ve_dateiname2 = (char*)malloc(DATEINAME_GROESSE);
    ZUSICHERUNG(ve_dateiname2 != NULL);

    static const ergebnisart arten[4] = {E_MIN, E_MAX, VE_MIN, VE_MAX};
    static const char* const trenner[4] = {"\t", "\t\t", "\t", "\n"};
    for (int64_t lauf = von; lauf <= bis; lauf++) {
        const int m = (int)lauf;
        if (m % 6 == 0) continue;
        int vorhanden[4], urteil[4];
        for (int k = 0; k < 4; k++) {
            const int ve = arten[k] == VE_MIN || arten[k] == VE_MAX;
            vorhanden[k] = tabellen_pruefen(arten[k], m, ve ? ve_dateiname1 : e_dateiname1,
                                            ve ? ve_dateiname2 : e_dateiname2, &urteil[k]);
        }
        printf("%d\t", m);
        for (int k = 0; k < 4; k++) {
            urteil_drucken(vorhanden[k], urteil[k]);
            printf("%s", trenner[k]);
        }
    }
    free(e_dateiname1);
    free(e_dateiname2);
    free(ve_dateiname1);
    free(ve_dateiname2);
    return 0;
}

static int zeittabelle(int von, int bis, int vollstaendig)
{
    if (vollstaendig) {
        printf("+----------------------------------------------------+\n");
        printf("| benoetigte CPU-Zeit um Schranken                   |\n");
        printf("| fuer vollstaendig egalitaere Gewichte zu berechnen |\n");
        printf("+----------------------------------------------------+\n");
    } else {
        printf("+---------------------------------------+\n");
        printf("| benoetigte CPU-Zeit um Schranken      |\n");
        printf("| fuer egalitaere Gewichte zu berechnen |\n");
        printf("+---------------------------------------+\n");
    }
    printf(" \tCPU-Zeit\tCPU-Zeit\n");
    printf("m\tMinimum\t\tMaximum\n");
    char* dateiname[2];
    dateinamen_anlegen(dateiname, 2);

    double summe_min = 0, summe_max = 0;
    for (int64_t lauf = von; lauf <= bis; lauf++) {
        const int m = (int)lauf;
        if (m % 6 == 0) {
            printf("%d\t0\t\t0\n", m);
            continue;
        }
        dateiname_bilden(dateiname[0], vollstaendig ? VE_MIN : E_MIN, m, ZUSAMMENFASSUNG);
        dateiname_bilden(dateiname[1], vollstaendig ? VE_MAX : E_MAX, m, ZUSAMMENFASSUNG);
        zusammenfassung zmin, zmax;
        const int hatmin = zusammenfassung_lesen(dateiname[0], 1, "!feof(file1)",
                                                 ENDTEST_NACH_SCHRANKE, &zmin);
        const double zeit_min = fabs(zmin.zeit);
        if (hatmin) summe_min += zeit_min;
        const int hatmax = zusammenfassung_lesen(dateiname[1], 0, "!feof(file2)",
                                                 ENDTEST_NACH_SCHRANKE, &zmax);
        const double zeit_max = fabs(zmax.zeit);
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
    }
    printf("\nGesamtzeit m=%d...%d:\n", von, bis);
    printf("\tMinimieren: %0.3f Sekunden\n", summe_min);
    printf("\tMaximieren: %0.3f Sekunden\n\n", summe_max);
    dateinamen_freigeben(dateiname, 2);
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
