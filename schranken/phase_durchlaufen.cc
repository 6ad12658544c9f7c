#include "schranken.h"

#include <cstdio>
#include <ctime>

// The direction loop of one phase of a schnell or sicher driver, and the copy
// step after it. Representatives are optimised, the known direction copied,
// every other direction left 0/0 until the diagonal copy. A missing start
// vertex ends the loop. With flott set, the vertex of direction 0 may end the
// loop at once when its extreme coordinate is already small (large) enough;
// every row then becomes a copy of row 0. Returns that shortcut flag. A
// signal ends the loop before its next direction, and the phase there (the
// caller then ends the job).
int phase_durchlaufen(schnellzustand* s, const richtungsparameter* p, int flott)
{
    const int n = s->n;
    int abkuerzung = 0;
    s->startzeit = prozessorzeit();
    for (int i = 0; i < n && abbruch_signal == 0; i++) {
        if (s->symmetrie[i] != i) {
            richtung_auslassen(i, s->symmetrie[i], 1, s->eckenZ, s->eckenN, n);
        } else if (i == s->bekannte_richtung) {
            bekannte_richtung_kopieren(s, p->maximieren, i);
        } else {
            const richtungsergebnis ergebnis = richtung_optimieren(s, p, i);
            // The shortcut needs the vertex of direction 0; after any other
            // outcome xZ/xN holds zeros or an uncorrected vertex.
            if (flott && i == 0 && ergebnis == RICHTUNG_GEFUNDEN) {
                cl_I& schrankeZ = p->maximieren ? s->maximumZ : s->minimumZ;
                cl_I& schrankeN = p->maximieren ? s->maximumN : s->minimumN;
                schrankeZ = s->xZ[0];
                schrankeN = s->xN[0];
                for (int j = 0; j < n; j++)
                    schranke_verschieben(s, p->maximieren, s->xZ[j], s->xN[j]);
                if (p->maximieren) {
                    if (s->maximumZ >= 2 * s->maximumN) abkuerzung = 1;
                } else {
                    for (int32_t k = 0; k < s->dimG.zeilen; k++)
                        if (s->minimumZ * s->m <= 4 * cl_I(s->b[k]) * s->minimumN) abkuerzung = 1;
                }
            }
        }
        if (s->keine_startecke) break;
        if (abkuerzung) break;
    }
    if (abbruch_signal != 0) return abkuerzung;

    if (abkuerzung) {
        if (p->maximieren)
            printf("Maximum wurde beim Maximieren in Richtung 1 gefunden,\n\tund wird nicht mehr "
                   "in andere Richtungen gesucht,\n\tda das Maximum gross genug ist.\n");
        else
            printf("Minimum wurde beim Minimiern in Richtung 1 gefunden,\n\tund wird nicht mehr "
                   "in andere Richtungen gesucht,\n\tda das Minimum klein genug ist.\n");
        for (int i = 1; i < n; i++)
            eckenzeile_schreiben(s->eckenZ, s->eckenN, i, s->eckenZ[0], s->eckenN[0], n);
    } else {
        printf("symmetrische Ecken werden kopiert:\n");
        for (int i = 0; i < n; i++) printf("%d --> %d\n", s->symmetrie[i], i);
        diagonalkopie(s->eckenZ, s->eckenN, s->symmetrie, n);
    }
    return abkuerzung;
}
