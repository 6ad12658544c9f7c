// The representative directions in which the stored bound of a result kind
// is attained: direction i is listed (as i + 1) when the diagonal cell of its
// own vertex, row i of the stored table, equals the bound and i represents
// its class.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "berichte_richtungen.h"

static int erreichbare_richtungen(int von, int bis, ergebnisart art)
{
    const int minimum = ergebnisart_minimum(art);
    const int vollstaendig = art == VE_MIN || art == VE_MAX;

    char* dateiname[3];
    dateinamen_anlegen(dateiname, 3);

    printf("erreichbare Richtungen fuer %s Gewichte, %s\n",
           vollstaendig ? "vollstaendig egalitaere" : "egalitaere",
           minimum ? "Minimum" : "Maximum");
    printf("m\t%s\tRichtungen von Repraesentanten\n", minimum ? "Minimum" : "Maximum");
    printf("\n");

    for (int64_t lauf = von; lauf <= bis; lauf++) {
        const int m = (int)lauf;
        if (m % 6 == 0) continue;
        printf("%d\t", m);

        // A summary that is missing or does not match ends the line here.
        dateiname_bilden(dateiname[0], art, m, ZUSAMMENFASSUNG);
        zusammenfassung schranke;
        if (!zusammenfassung_lesen(dateiname[0], minimum, "!feof(file1)", 0,
                                   &schranke)) {
            printf("\n");
            continue;
        }
        printf("%u/%u\t", schranke.Z, schranke.N);

        const int n = m / 2;
        dateiname_bilden(dateiname[1], art, m, ZAEHLERTABELLE);
        dateiname_bilden(dateiname[2], art, m, NENNERTABELLE);
        tabellenleser t;
        if (!tabellen_oeffnen(&t, dateiname[1], dateiname[2], n, PRO_ZEILE, "!feof(file2)",
                              "!feof(file3)", 0)) {
            printf("\n");
            continue;
        }

        int erste = 1;
        int* symmetrie = richtungsklassen(m, vollstaendig);
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n; j++) {
                uint32_t wertZ, wertN;
                tabellen_zelle(&t, &wertZ, &wertN);
                if (j != i || symmetrie[i] != i) continue;
                if (wertZ != schranke.Z || wertN != schranke.N) continue;
                printf(erste ? "%d" : ", %d", i + 1);
                erste = 0;
            }
        free(symmetrie);
        tabellen_schliessen(&t);
        printf("\n");
    }

    dateinamen_freigeben(dateiname, 3);
    return 0;
}

int ausgabe_richtungen_egalitaer_min(int von, int bis)
{
    return erreichbare_richtungen(von, bis, E_MIN);
}

int ausgabe_richtungen_egalitaer_max(int von, int bis)
{
    return erreichbare_richtungen(von, bis, E_MAX);
}

int ausgabe_richtungen_vollstaendig_egalitaer_min(int von, int bis)
{
    return erreichbare_richtungen(von, bis, VE_MIN);
}

int ausgabe_richtungen_vollstaendig_egalitaer_max(int von, int bis)
{
    return erreichbare_richtungen(von, bis, VE_MAX);
}
