#include "linalg.h"

#include <cstdlib>

// Removes dependent equations from G w = b: the independent columns of the
// transposed [G | b] name the equations to keep, and the new G and b hold them
// in the order of that list. Systems of fewer than two equations stay as they
// are.
void gleichungen_reduzieren(koeffizient*** Gzeiger, koeffizient** bzeiger,
                            dimension* dimG)
{
    const int g = dimG->zeilen, n = dimG->spalten;
    if (g < 2) return;
    koeffizient** G = *Gzeiger;
    koeffizient* b = *bzeiger;

    dimension dimGH;
    dimGH.zeilen = n + 1;
    dimGH.spalten = g;
    koeffizient** GH = koeffizientenmatrix_anlegen(dimGH);
    ZUSICHERUNG(GH != NULL);
    ZUSICHERUNG(GH[0] != NULL);
    for (int e = 0; e < g; e++) {
        for (int k = 0; k < n; k++) GH[k][e] = G[e][k];
        GH[n][e] = b[e];
    }
    free(b);
    koeffizientenmatrix_freigeben(G);

    int* z = (int*)malloc((size_t)g * sizeof(int));
    ZUSICHERUNG(z != NULL);
    const int r = linearunabhaengigespalten(GH, dimGH, z);

    b = (koeffizient*)malloc((size_t)(r ? r : 1) * sizeof(koeffizient));
    ZUSICHERUNG(b != NULL);
    dimension d;
    d.zeilen = r;
    d.spalten = n;
    G = koeffizientenmatrix_anlegen(d);
    ZUSICHERUNG(G != NULL);
    ZUSICHERUNG(G[0] != NULL);
    for (int t = 0; t < r; t++) {
        for (int k = 0; k < n; k++) G[t][k] = GH[k][z[t]];
        b[t] = GH[n][z[t]];
    }
    koeffizientenmatrix_freigeben(GH);
    free(z);

    *Gzeiger = G;
    *bzeiger = b;
    *dimG = d;
}
