#include "systeme_intern.h"

#include <cstdlib>

// Allocates and fills the equation system of one weight family: egalitarian
// (vollstaendig 0) one row per divisor t >= 2 of m, the divisor list being the
// right side; fully egalitarian (vollstaendig 1) the subgroup and coset rows
// of every prime of m.
koeffizient** gleichungssystem(int m, int vollstaendig, koeffizient** rechteSeite,
                               dimension* dimG)
{
    dimension d;
    if (vollstaendig) {
        d = dim_ve2g(m);
    } else {
        d.zeilen = dim_teiler(m);
        d.spalten = m / 2;
    }
    koeffizient* b =
        (koeffizient*)malloc((size_t)(d.zeilen ? d.zeilen : 1) * sizeof(koeffizient));
    ZUSICHERUNG(b != NULL);
    if (!vollstaendig) teiler(m, b);
    koeffizient** G = koeffizientenmatrix_anlegen(d);
    ZUSICHERUNG(G != NULL);
    ZUSICHERUNG(G[0] != NULL);
    if (vollstaendig)
        ve2g(m, G, b, d);
    else
        e2g(m, G, b, d);
    *rechteSeite = b;
    *dimG = d;
    return G;
}
