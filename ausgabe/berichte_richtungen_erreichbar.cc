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
    const int vollstaendig = ergebnisart_vollstaendig(art);
    printf("erreichbare Richtungen fuer %s Gewichte, %s\n",
           vollstaendig ? "vollstaendig egalitaere" : "egalitaere",
           minimum ? "Minimum" : "Maximum");
    printf("m\t%s\tRichtungen von Repraesentanten\n", minimum ? "Minimum" : "Maximum");
    return bereich_durchlaufen({}, "\n", von, bis, [&](int m) {
        printf("%d\t", m);
        // A summary that is missing or not the worker's ends the line here.
        zusammenfassung schranke;
        if (!zusammenfassung_holen(art, m, &schranke)) {
            printf("\n");
            return;
        }
        printf("%u/%u\t", schranke.Z, schranke.N);
        tabellenpaar t;
        if (!tabellen_holen(art, m, &t)) {
            printf("\n");
            return;
        }
        int erste = 1;
        int* symmetrie = richtungsklassen(m, vollstaendig);
        for (int i = 0; i < t.n; i++) {
            const size_t k = (size_t)i * t.n + i;
            if (symmetrie[i] != i || t.Z[k] != schranke.Z || t.N[k] != schranke.N) continue;
            printf(erste ? "%d" : ", %d", i + 1);
            erste = 0;
        }
        free(symmetrie);
        printf("\n");
    });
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
