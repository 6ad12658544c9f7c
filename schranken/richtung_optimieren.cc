#include "schranken.h"

#include <cstdio>
#include <ctime>

// Optimises direction i of the current phase over a working subset of the
// inequalities: the rows in which w_(i+1) occurs with the sign that bounds it,
// plus the extra rows of the phase's rule; then adds violated rows of the
// complete system (one at a time with a dual simplex warm start, or many at
// once with a fresh start vertex) until the vertex satisfies all of them.
// Row i of the vertex table receives the vertex or 0/0; the bound moves only
// with coordinate i of a vertex that passed the final check.
richtungsergebnis richtung_optimieren(schnellzustand* s, const richtungsparameter* p, int i)
{
    const int n = s->n;
    const int32_t Z = s->dimUa.zeilen;
    const int32_t E = s->dimG.zeilen;
    const int maximieren = p->maximieren;
    auto begrenzt = [maximieren](koeffizient a) { return maximieren ? a > 0 : a < 0; };
    // Every row whose entry in column spalte has the sign of the base selection.
    auto spalte_anhaengen = [&](int spalte) {
        for (int32_t q = 0; q < Z; q++)
            if (begrenzt(s->Ua[q][spalte])) arbeitszeile_anhaengen(s, q);
    };

    printf("+------------------------------\n");
    if (maximieren)
        printf("| Maximieren in Richtung %d\n", i);
    else
        printf("| Minimieren in Richtung %d\n", i);

    s->W = 0;
    spalte_anhaengen(i);

    if (p->regel != ZUSATZ_KEINE) {
        if (i == 0) {
            s->auswahlgrenze = s->W;
        } else {
            const cl_I richtung = i + 1;
            for (int32_t k = 0; k < E; k++) {
                const int t = s->b[k];
                if (p->regel == ZUSATZ_TEILERREGEL) {
                    if (t != i + 1) {
                        const cl_I g = ggT(richtung, cl_I(t));
                        // A right side beyond n (t = m) has no weight column.
                        if ((g == t || g == richtung) && t <= n) spalte_anhaengen(t - 1);
                    }
                } else {
                    // Only the last equation of a run of equal primes takes part.
                    const int ueberspringen = (t == i + 1) || (k < E - 1 && s->b[k + 1] == t);
                    if (!ueberspringen && ggT(richtung, cl_I(t)) == t && t <= n)
                        spalte_anhaengen(t - 1);
                }
                if (s->W > s->auswahlgrenze) break;
            }
        }
    }

    s->dimbasis = E + s->W;
    printf("Von %d Ungleichungen bleiben %d uebrig\n", Z, s->W);

    for (int k = 0; k < n; k++) s->c[k] = 0;
    s->c[i] = maximieren ? 1 : -1;

    if (startecke_suchen(s, p->hilfsgrenze) != 0) {
        s->keine_startecke = 1;
        printf("\nIn Richtung %d keine Startecke gefunden! Programm abgebrochen\n\n", i);
        return RICHTUNG_KEINE_STARTECKE;
    }

    printf("Startecke gefunden: Programmzeit = %0.3f\n", programmzeit());
    int32_t schritte = 0;
    int Fehlerwert = simplex(s->c, s->U, dimension{s->W, n}, s->G, s->b, s->dimG, s->basis,
                             s->dimbasis, s->xZ, s->xN, &schritte, p->simplexgrenze);
    simplexzeile_drucken(schritte, i, Fehlerwert);
    if (Fehlerwert != 0) {
        eckenzeile_leeren(s->eckenZ, s->eckenN, i, n);
        return RICHTUNG_SIMPLEX_FEHLGESCHLAGEN;
    }
    int korrekturschritte = 0;

    if (s->W < Z) {
        int32_t verletzt;
        do {
            // A signal during the last solve: no further correction round.
            if (abbruch_signal != 0) break;
            verletzt = verletzte_zeilen_zaehlen(s, 6);
            if (verletzt == 0) {
                printf("--> gefundene Ecke zulaessig.\n");
                break;
            }
            if (verletzt <= 5) {
                int32_t q = 0;
                while (!zeile_verletzt(s->Ua[q], n, s->xZ, s->xN)) q++;
                basisplatz_sichern(s, (int64_t)s->dimbasis + 1);
                arbeitszeile_anhaengen(s, q);
                // The slack of the new row enters the basis.
                s->basis[s->dimbasis] = n + s->W - 1;
                s->dimbasis++;
                korrekturschritte++;
                printf("gefundene Ecke nicht zulaessig:\n");
                printf("dualersimplex mit %d Ungleichungen wird gestartet\n", s->W);
                Fehlerwert = dualersimplex(s->c, s->U, dimension{s->W, n}, s->G, s->b, s->dimG,
                                           s->basis, s->dimbasis, s->xZ, s->xN, &schritte);
                if (Fehlerwert != 0) {
                    printf("dualersimplex endete mit %d\n", Fehlerwert);
                } else {
                    printf("simplex mit %d Ungleichungen wird gestartet\n", s->W);
                    Fehlerwert = simplex(s->c, s->U, dimension{s->W, n}, s->G, s->b, s->dimG,
                                         s->basis, s->dimbasis, s->xZ, s->xN, &schritte,
                                         p->dualgrenze);
                    if (Fehlerwert != 0) printf("simplex endete mit %d\n", Fehlerwert);
                }
            } else {
                int32_t dazu = 0;
                for (int32_t q = 0; q < Z; q++) {
                    if (!zeile_verletzt(s->Ua[q], n, s->xZ, s->xN)) continue;
                    arbeitszeile_anhaengen(s, q);
                    dazu++;
                    if (p->neustartgrenze > 0 && dazu >= p->neustartgrenze) break;
                }
                s->dimbasis = E + s->W;
                printf("%d verletzte Ungleichungen werden dazu genommen\n", dazu);
                korrekturschritte++;
                printf("gefundene Ecke nicht zulaessig:\n");
                Fehlerwert = startecke_suchen(s, p->hilfsgrenze);
                if (Fehlerwert == 0) {
                    printf("neue Ecke gefunden: Programmzeit = %0.3f\n", programmzeit());
                    Fehlerwert = simplex(s->c, s->U, dimension{s->W, n}, s->G, s->b, s->dimG,
                                         s->basis, s->dimbasis, s->xZ, s->xN, &schritte,
                                         p->simplexgrenze);
                    if (Fehlerwert == 0) simplexzeile_drucken(schritte, i, 0);
                }
            }
        } while (verletzt > 0 && s->W < Z && Fehlerwert == 0);
        // A signal: the job ends, the direction is of no use.
        if (abbruch_signal != 0) return RICHTUNG_ABGEBROCHEN;
    }

    const int32_t verletzt = verletzte_zeilen_zaehlen(s, 0);
    if (verletzt > 0) printf("%d verletzte Ungleichungen von %d bleiben\n", verletzt, Z);
    if (Fehlerwert != 0 || verletzt > 0) {
        s->alle_korrigiert = 0;
        printf("--> gefundene Ecke konnte nicht korrigiert werden. <--\n");
        eckenzeile_leeren(s->eckenZ, s->eckenN, i, n);
        return RICHTUNG_NICHT_KORRIGIERT;
    }
    if (korrekturschritte > 0)
        printf("--> Ecke konnte in %d Schritten gefunden werden. %d Ungleichungen von %d waren "
               "noetig.\n",
               korrekturschritte, s->W, Z);
    eckenzeile_schreiben(s->eckenZ, s->eckenN, i, s->xZ, s->xN, n);
    schranke_verschieben(s, maximieren, s->xZ[i], s->xN[i]);
    return RICHTUNG_GEFUNDEN;
}
