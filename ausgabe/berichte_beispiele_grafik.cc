#include "berichte_beispiele.h"

#include <cstdlib>

// The colour of one entry Z/N of the divided example, grenze being the
// largest integer part of its entries (>= 1): an integral entry maps to
// 32 + Z * 207 / grenze by integer division, any other to 32 + (Z/N) * 207 /
// grenze in double precision, truncated; at most 239 (white). The integer
// product is exact, so no entry, however large, can overflow it, and the
// double is clamped before it is converted. A cell without value
// (denominator 0) gets the darkest grey.
static int farbe_von(const cl_I& Z, const cl_I& N, const cl_I& grenze)
{
    if (cln::zerop(N)) return 32;
    if (N == 1) {
        const cl_I stufe = cln::floor1(Z * 207, grenze);
        if (stufe >= 239 - 32) return 239;
        return (int)cln::cl_I_to_long(stufe) + 32;
    }
    const double farbe = cln::double_approx(Z) / cln::double_approx(N) * 207 /
                             cln::double_approx(grenze) + 32;
    if (farbe > 239) return 239;
    return (int)farbe;
}

// One row's vertical extent.
static void zeile_y(double yschritt, int64_t zeile, int* y0, int* y1)
{
    *y0 = (int)(yschritt * (double)zeile + 450);
    *y1 = (int)(yschritt * (double)(zeile + 1) + 450 - 1);
}

static int grafikbericht(ergebnisart art, int von, int bis)
{
    printf("#FIG 3.2\n");
    printf("Portrait\n");
    printf("Center\n");
    printf("Metric\n");
    printf("A4\n");
    printf("100.00\n");
    printf("Single\n");
    printf("-2\n");
    printf("1200 2\n");

    // User colours 32 .. 239: the greys 48 .. 255.
    static const char ziffern[] = "0123456789ABCDEF";
    for (int a = 3; a <= 15; a++)
        for (int b = 0; b <= 15; b++)
            printf("0 %d #%c%c%c%c%c%c\n", 32 + 16 * (a - 3) + b, ziffern[a], ziffern[b],
                   ziffern[a], ziffern[b], ziffern[a], ziffern[b]);

    const double xschritt = 7800.0 / (bis / 2);
    const double yschritt = 12600.0 / (double)((int64_t)bis - von + 1);

    bereich_durchlaufen({}, "", von, bis, [&](int m) {
        beispielsuche s;
        beispielsuche_beginnen(&s, m);

        zusammenfassung z;
        int beispiel = 0;
        if (zusammenfassung_holen(art, m, &z) && beispiel_tabellen_lesen(&s, m, art, 0, z.Z, z.N))
            beispiel = beispiel_normieren(&s, z.Z, z.N);

        // An m without example keeps its row position empty.
        cl_I grenze = 0;
        if (beispiel)
            for (int k = 0; k < s.n; k++) {
                if (cln::zerop(s.N[k])) continue;
                const cl_I kandidat = cln::floor1(s.Z[k], s.N[k]);
                if (kandidat > grenze) grenze = kandidat;
            }
        if (beispiel && grenze > 0) {
            int y0, y1;
            zeile_y(yschritt, (int64_t)m - von, &y0, &y1);
            for (int k = 0; k < s.n; k++) {
                const int farbe = farbe_von(s.Z[k], s.N[k], grenze);
                const int x0 = (int)(xschritt * k + 1200);
                const int x1 = (int)(xschritt * (k + 1) + 1200 - 1);
                printf("2 3 0 1 %d %d 50 0 20 0.000 0 0 -1 0 0 5\n", farbe, farbe);
                printf("\t%d %d", x0, y0);
                printf(" %d %d", x1, y0);
                printf(" %d %d", x1, y1);
                printf(" %d %d", x0, y1);
                printf(" %d %d\n", x0, y0);
            }
            const int xe = (int)(xschritt * s.n + 1200 - 1);
            printf("2 3 0 1 %d %d 50 0 -1 0.000 0 0 -1 0 0 5\n", 32, 32);
            printf("\t%d %d", 1200, y0);
            printf(" %d %d", xe, y0);
            printf(" %d %d", xe, y1);
            printf(" %d %d", 1200, y1);
            printf(" %d %d\n", 1200, y0);
            printf("4 2 0 50 0 0 4 0.0000 4 %d 100 %d %d %d\\001\n", (int)yschritt, 1100,
                   (y0 + y1) / 2, m);
        }
        beispielsuche_freigeben(&s);
    });

    // Axis labels at the rows of every s-th m (multiples of 6, so rows
    // without boxes), s chosen so that at most about 36 labels stand.
    int64_t schritt = 6;
    while (((int64_t)bis - von) / schritt > 35) schritt += 6;
    for (int64_t lauf = von; lauf <= bis; lauf++) {
        if (lauf % schritt != 0) continue;
        int y0, y1;
        zeile_y(yschritt, lauf - von, &y0, &y1);
        printf("4 0 0 50 0 0 10 0.0000 4 135 450 %d %d m=%d\\001\n", 450, (y0 + y1) / 2,
               (int)lauf);
    }
    return 0;
}

int ausgabe_beispiel_egalitaer_min_grafik(int von, int bis)
{
    return grafikbericht(E_MIN, von, bis);
}

int ausgabe_beispiel_vollstaendig_egalitaer_min_grafik(int von, int bis)
{
    return grafikbericht(VE_MIN, von, bis);
}
