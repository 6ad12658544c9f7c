// System sizes of each m (options -tv, -ltv) and the table of Euler's phi
// function (option -phi); these reports read no result file.
#include <cinttypes>
#include <cstdio>

#include "berichte_hypothesen.h"

namespace {

// The sizes of the systems the bounds computation builds for m: d1 weights,
// d2 inequality rows (g2 and g3), d3 egalitaer equations (divisors 2 .. m),
// d4 vollstaendig egalitaer equations. The inequality count grows with m
// squared, so everything is counted in 64 bits.
struct systemgroessen {
    int64_t d1, d2, d3, d4;
};

systemgroessen groessen(int m)
{
    systemgroessen g;
    g.d1 = m / 2;
    g.d2 = (int64_t)dim_g2(m).zeilen + (int64_t)dim_g3(m).zeilen;
    g.d3 = dim_teiler(m);
    g.d4 = dim_ve2g(m).zeilen;
    return g;
}

}  // namespace

int ausgabe_talvonn(int von, int bis)
{
    return bereich_durchlaufen({}, "m\td1\td2\td3\td4\n", von, bis, [](int m) {
        systemgroessen g = groessen(m);
        printf("%d\t%" PRId64 "\t%" PRId64 "\t%" PRId64 "\t%" PRId64 "\n", m,
               g.d1, g.d2, g.d3, g.d4);
    });
}

int ausgabe_talvonn_latex(int von, int bis)
{
    return bereich_durchlaufen({}, "", von, bis, [](int m) {
        if (m % 6 == 0) {
            printf("%d\t&\t&\t&\t&\t\\\\\n", m);
            return;
        }
        systemgroessen g = groessen(m);
        printf("%d\t&%" PRId64 "\t&%" PRId64 "\t&%" PRId64 "\t&%" PRId64
               "\t\\\\\n",
               m, g.d1, g.d2, g.d3, g.d4);
    }, SECHSER_MIT);
}

int ausgabe_phi(int von, int bis)
{
    return bereich_durchlaufen({" Eulersche phi-Funktion "}, "m\tphi(m)\n", von, bis,
                               [](int m) { printf("%d\t%d\n", m, phi(m)); }, SECHSER_MIT);
}
