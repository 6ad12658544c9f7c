#include "schranken.h"

#include <cstdio>

// The known direction i has the same value at every feasible point, so the
// vertex of the nearest representative below it is optimal for it too: its
// row is copied. The copied value of direction i counts for the bound like a
// solved one; otherwise an even m, whose weight w_(m/2) = 2 is the largest
// value there is, would get a maximum below 2.
void bekannte_richtung_kopieren(schnellzustand* s, int maximieren, int i)
{
    int partnerrichtung = 0;
    for (int j = i - 1; j >= 0; j--) {
        if (s->symmetrie[j] == j) {
            partnerrichtung = j;
            break;
        }
    }
    printf("%d <-> %d, da Richtung %d eindeutig (Richtung: %d)\n", s->bekannte_richtung,
           partnerrichtung, i, i);
    eckenzeile_schreiben(s->eckenZ, s->eckenN, i, s->eckenZ[partnerrichtung],
                         s->eckenN[partnerrichtung], s->n);
    // A row of 0/0 (the partner failed) holds no value and moves nothing.
    if (!cln::zerop(s->eckenN[i][i]))
        schranke_verschieben(s, maximieren, s->eckenZ[i][i], s->eckenN[i][i]);
}
