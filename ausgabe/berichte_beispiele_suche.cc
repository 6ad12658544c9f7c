/*
 * Searches a stored pair of tables for the rows whose diagonal entry equals a given bound, keeps
 * one of them as an example, scales it and prints it. One beispielsuche holds the state
 * throughout: it is set up empty, filled by reading the tables, scaled in place and finally
 * released. Scaling overwrites the example, so it belongs once after a reading and before
 * printing.
 */
#include "berichte_beispiele.h"

#include <cstdlib>

void beispielsuche_beginnen(beispielsuche* s, int m)
{
    s->n = m / 2;
    // A NULL Z means that no tables were read; beispielkoordinate_drucken relies on this.
    s->xZ = s->xN = s->Z = s->N = NULL;
    s->richtungen = NULL;
    s->anzahl = 0;
    s->gefunden = 0;
}

// The arrays of the search, every entry 0.
static void beispielsuche_anlegen(beispielsuche* s)
{
    const int n = s->n;
    cl_I* xZ = clvektor_anlegen(n);
    ZUSICHERUNG(xZ != NULL);
    cl_I* xN = clvektor_anlegen(n);
    ZUSICHERUNG(xN != NULL);
    // For m = 1, n is 0. malloc(0) may return NULL, which would trip the assertion, so at least
    // one element is requested.
    int* richtungen = (int*)malloc(sizeof(int) * (size_t)(n > 0 ? n : 1));
    ZUSICHERUNG(richtungen != NULL);
    cl_I* Z = clvektor_anlegen(n);
    ZUSICHERUNG(Z != NULL);
    cl_I* N = clvektor_anlegen(n);
    ZUSICHERUNG(N != NULL);
    s->xZ = xZ;
    s->xN = xN;
    s->richtungen = richtungen;
    s->Z = Z;
    s->N = N;
}

// anzahl and gefunden keep their values, so the struct needs beispielsuche_beginnen before it is
// used again.
void beispielsuche_freigeben(beispielsuche* s)
{
    clvektor_freigeben(s->xZ);
    clvektor_freigeben(s->xN);
    clvektor_freigeben(s->Z);
    clvektor_freigeben(s->N);
    free(s->richtungen);
    s->xZ = s->xN = s->Z = s->N = NULL;
    s->richtungen = NULL;
}

int beispiel_tabellen_lesen(beispielsuche* s, int m, ergebnisart art,
                            int vollstaendige_klassen, uint32_t schrankeZ,
                            uint32_t schrankeN)
{
    const int n = s->n;
    tabellenpaar t;
    // Without tables nothing is allocated and the search stays empty.
    if (!tabellen_holen(art, m, &t)) return 0;
    beispielsuche_anlegen(s);

    // kopieren: the end of the current row copies it into the example. It is
    // armed once the tables are open and spent by the first copy, so the
    // example is the row of the smallest attaining representative.
    int kopieren = 1;
    int* symmetrie = richtungsklassen(m, vollstaendige_klassen);
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++) {
            const uint32_t wertZ = t.Z[(size_t)i * n + j], wertN = t.N[(size_t)i * n + j];
            s->xZ[j] = cl_I((unsigned long)wertZ);
            s->xN[j] = cl_I((unsigned long)wertN);
            // Numerator and denominator are compared separately, without reduction: a stored 2/4
            // does not match a bound of 1/2.
            if (j == i && wertZ == schrankeZ && wertN == schrankeN) {
                // Directions count from 1. A row adds at most one, so n places suffice. Rows that
                // do not represent their class are listed too, but do not set gefunden.
                s->richtungen[s->anzahl++] = i + 1;
                if (symmetrie[i] == i) {
                    if (!s->gefunden) kopieren = 1;
                    s->gefunden = 1;
                }
            }
        }
        // The copy waits for the end of the row, because at the diagonal the entries to its right
        // are not yet read.
        if (s->gefunden && kopieren) {
            kopieren = 0;
            for (int l = 0; l < n; l++) {
                s->Z[l] = s->xZ[l];
                s->N[l] = s->xN[l];
            }
        }
    }
    free(symmetrie);
    return 1;
}

int beispiel_normieren(beispielsuche* s, uint32_t minimumZ, uint32_t minimumN)
{
    if (!s->gefunden || minimumZ == 0 || minimumN == 0) return 0;
    const cl_I mZ = cl_I((unsigned long)minimumZ), mN = cl_I((unsigned long)minimumN);
    for (int j = 0; j < s->n; j++) {
        // Each entry is divided by the minimum: 3/4 with a minimum of 3/2 becomes 6/12, then 1/2.
        // An entry equal to the minimum becomes 1.
        s->Z[j] = s->Z[j] * mN;
        s->N[j] = s->N[j] * mZ;
        // A cell without value (0/0) stays 0/0: it has no lowest terms.
        if (!cln::zerop(s->N[j])) kuerze(&s->Z[j], &s->N[j]);
    }
    return 1;
}

void beispielkoordinate_drucken(const beispielsuche* s, int l, int latex)
{
    static const cl_I null = 0;
    if (s->Z == NULL)
        clwert_drucken(null, null, latex);
    else
        clwert_drucken(s->Z[l], s->N[l], latex);
}

void beispiel_klartext_drucken(const beispielsuche* s, const char* wort, int mit_beispiel)
{
    // With no attaining direction the report shows 0, and richtungen, which may be NULL, is not
    // read.
    const int erste = s->anzahl > 0 ? s->richtungen[0] : 0;
    printf("%s auf %d Richtungen erreichbar.\n", wort, s->anzahl);
    printf("Richtungen: %d", erste);
    for (int l = 1; l < s->anzahl; l++) printf("\t%d", s->richtungen[l]);
    printf("\n");
    printf("%s in Richtung %d: (", wort, erste);
    if (mit_beispiel)
        for (int l = 0; l < s->n; l++) {
            if (l > 0) printf(", ");
            beispielkoordinate_drucken(s, l, 0);
        }
    printf(")\n");
    printf("\n");
}
