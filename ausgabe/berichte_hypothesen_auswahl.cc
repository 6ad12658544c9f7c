// Statement 4 check (option -a4) and the bounds tables for a selection of m
// (options -sa, -la, -sap, -lap).
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "berichte_hypothesen.h"

int ausgabe_aussage_4(int von, int bis)
{
    return bereich_durchlaufen(
        {" Schranken fuer vollstaendig egalitaere Gewichte ", NULL,
         "     Vergleich mit Aussage 4 von Tesmar Kluv     "},
        "m\tMinimum\t\t2/phi(m)\n", von, bis, [](int m) {
        if (m % 2 != 0) return;
        uint32_t Z, N;
        const int da = schranke_lesen(VE_MIN, m, &Z, &N);
        printf(da ? "%d\t" : "(%d)\t", m);
        if (da)
            wert_drucken(Z, N, "\t\t");
        else
            printf("?\t\t");
        const int p = phi(m);
        cl_I vZ = 2, vN = p;
        kuerze(&vZ, &vN);
        printf("2/%d = %s", p, bruchtext(vZ, vN).c_str());
        if (!da)
            printf(" != ?");
        else if (!stimmt_ueberein(vZ, vN, Z, N))
            printf(" != %" PRIu32 "/%" PRIu32, Z, N);
        printf("\n");
    });
}

namespace {

// The selected bounds table: every m of the range not divisible by 6 for
// which auswahl(m, zahl) holds, with its four bounds.
int schranken_auswahl(int von, int bis, int latex, int zahl,
                      bool (*auswahl)(int m, int zahl))
{
    return bereich_durchlaufen({}, latex ? "" : "m\temin\temax\tvemin\tvemax\n", von, bis,
                               [&](int m) {
        if (!auswahl(m, zahl)) return;
        schrankenzeile_drucken(m, latex ? SCHRANKEN_LATEX : SCHRANKEN_KLAR);
    });
}

bool hat_teiler(int m, int teiler)
{
    return m % teiler == 0;
}

bool hat_anzahlprimteiler(int m, int anzahlprimteiler)
{
    return dim_primteiler(m) == anzahlprimteiler;
}

}  // namespace

int ausgabe_schranken_auswahl(int von, int bis, int latex, int teiler)
{
    // No m is a multiple of 0, and the remainder by 0 is undefined: refused
    // like a bad range, before anything is printed.
    if (teiler == 0) {
        printf("teiler darf nicht 0 sein\n");
        return 1;
    }
    return schranken_auswahl(von, bis, latex, teiler, hat_teiler);
}

int ausgabe_schranken_auswahl_anzahlprimteiler(int von, int bis, int latex,
                                               int anzahlprimteiler)
{
    return schranken_auswahl(von, bis, latex, anzahlprimteiler,
                             hat_anzahlprimteiler);
}
