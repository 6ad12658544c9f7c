// The inequalities of U x <= 0 that hold with equality at the stored vertex
// of each representative direction of one m and one result kind.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "berichte_richtungen.h"

// A symbol buffer of 5 bytes under the assertion that names it.
static char* symbol_anlegen(const char* text, const char* bedingung)
{
    char* puffer = (char*)malloc(5);
    if (puffer == NULL) zusicherung_fehlgeschlagen(__FILE__, __LINE__, bedingung);
    snprintf(puffer, 5, "%s", text);
    return puffer;
}

// Row k of U times the vertex x, accumulated without reducing: s/t is the
// exact value when every denominator of x is positive. A denominator 0 (a
// direction without vertex) makes t, and so s, stay 0 from its column on.
static int zeile_aktiv(const koeffizient* zeile, int n, const cl_I* xZ, const cl_I* xN)
{
    cl_I s = 0, t = 1;
    for (int l = 0; l < n; l++) {
        const int a = zeile[l];
        if (a == 0) continue;
        s = s * xN[l] + t * a * xZ[l];
        t = t * xN[l];
    }
    return cln::zerop(s);
}

static int aktive_ungleichungen(int m, int grafik, ergebnisart art)
{
    const int minimum = ergebnisart_minimum(art);
    const int vollstaendig = ergebnisart_vollstaendig(art);
    const char* wort = minimum ? "Minimum" : "Maximum";

    char* wie_2 = symbol_anlegen(grafik ? "*" : " -2", "wie_2 != NULL");
    char* wie_1 = symbol_anlegen(grafik ? "-" : " -1", "wie_1 != NULL");
    char* wie0 = symbol_anlegen(grafik ? "." : "  0", "wie0 != NULL");
    char* wie1 = symbol_anlegen(grafik ? "+" : "  1", "wie1 != NULL");

    // U itself is built only once the files of m were read. Its row count
    // g2 + g3 is (n - 1)^2 for even m and n(n - 1) for odd m, formed in 64
    // bits, so that the count is printed at once and right for every m; the
    // cell count of U exceeds 2^31 from m = 2582 on.
    const int n = m / 2;
    const int64_t Z = m % 2 == 0 ? (int64_t)(n - 1) * (n - 1) : (int64_t)n * (n - 1);
    printf("%lld Ungleichungen aufgestellt\n", (long long)Z);

    printf("aktive Ungleichungen f\374r repr\344sentative Richtungen\n");
    printf(vollstaendig ? "von vollst\344ndig egalitaeren Gewichten, %s\n"
                        : "von egalitaeren Gewichten, %s\n",
           wort);
    printf("m = %d\n", m);

    zusammenfassung schranke;
    tabellenpaar t;
    if (zusammenfassung_holen(art, m, &schranke)) {
        printf("%s %u/%u\n\n", wort, schranke.Z, schranke.N);
        if (tabellen_holen(art, m, &t)) {
            // Like U, the vertex of a direction is taken only for an m
            // whose tables were read.
            cl_I* xZ = clvektor_anlegen(n);
            ZUSICHERUNG(xZ != NULL);
            cl_I* xN = clvektor_anlegen(n);
            ZUSICHERUNG(xN != NULL);
            int* symmetrie = richtungsklassen(m, vollstaendig);
            dimension dimU;
            koeffizient** U = ungleichungsmatrix(m, &dimU);
            const cl_I schrankeZ = (unsigned long)schranke.Z;
            const cl_I schrankeN = (unsigned long)schranke.N;

            for (int i = 0; i < n; i++) {
                for (int j = 0; j < n; j++) {
                    xZ[j] = (unsigned long)t.Z[(size_t)i * n + j];
                    xN[j] = (unsigned long)t.N[(size_t)i * n + j];
                }
                const int erreicht = xZ[i] == schrankeZ && xN[i] == schrankeN;
                printf(erreicht ? "%s konnte in Richtung %d erreicht werden.\n"
                                : "%s konnte in Richtung %d nicht erreicht werden.\n",
                       wort, i + 1);
                if (symmetrie[i] == i) {
                    printf("Diese Richtung ist repr\344sentativ: ");
                    for (int l = 0; l < n; l++)
                        printf(l == 0 ? "%u/%u" : "\t%u/%u", cln::cl_I_to_UL(xZ[l]),
                               cln::cl_I_to_UL(xN[l]));
                    printf("\n");
                    printf("aktive Ungleichungen beim Optimum in Richtung %d:\n", i + 1);
                    if (grafik)
                        printf("-2 -> %s \t -1 -> %s \t 0 -> %s \t 1 -> %s\n", wie_2, wie_1,
                               wie0, wie1);
                    for (int64_t k = 0; k < dimU.zeilen; k++) {
                        if (!zeile_aktiv(U[k], n, xZ, xN)) continue;
                        printf("%lld:\t", (long long)(k + 1));
                        for (int l = 0; l < n; l++) {
                            switch (U[k][l]) {
                            case -2: printf("%s", wie_2); break;
                            case -1: printf("%s", wie_1); break;
                            case 0: printf("%s", wie0); break;
                            case 1: printf("%s", wie1); break;
                            default: break;
                            }
                        }
                        printf("\n");
                    }
                } else {
                    printf("Diese Richtung ist nicht repr\344sentativ: %d <-> %d\n", i + 1,
                           symmetrie[i] + 1);
                }
                printf("\n");
            }
            printf("\n");
            koeffizientenmatrix_freigeben(U);
            free(symmetrie);
            clvektor_freigeben(xZ);
            clvektor_freigeben(xN);
        }
    }
    printf("\n");

    free(wie_2);
    free(wie_1);
    free(wie0);
    free(wie1);
    return 0;
}

int ausgabe_aktive_ungleichungen_egalitaer_min(int m, int grafik)
{
    return aktive_ungleichungen(m, grafik, E_MIN);
}

int ausgabe_aktive_ungleichungen_egalitaer_max(int m, int grafik)
{
    return aktive_ungleichungen(m, grafik, E_MAX);
}

int ausgabe_aktive_ungleichungen_vollstaendig_egalitaer_min(int m, int grafik)
{
    return aktive_ungleichungen(m, grafik, VE_MIN);
}

int ausgabe_aktive_ungleichungen_vollstaendig_egalitaer_max(int m, int grafik)
{
    return aktive_ungleichungen(m, grafik, VE_MAX);
}
