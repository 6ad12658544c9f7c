/*
 * Solves one direction as a linear program, in at most two attempts, and records the outcome: a
 * vertex row and a bound update on success, a 0/0 row otherwise.
 */
#include "schranken.h"

#include <cstdio>
#include <cstring>

int richtung_loesen(int r, int maximieren, koeffizient* c, koeffizient** U,
                    dimension dimU, koeffizient** G, const koeffizient* b,
                    dimension dimG, int32_t* basis, const int32_t* startbasis,
                    int32_t dimbasis, int32_t grenze1, int32_t grenze2,
                    cl_I* xZ, cl_I* xN, cl_I** eckenZ, cl_I** eckenN,
                    cl_I* schrankeZ, cl_I* schrankeN)
{
    const int n = dimU.spalten;
    for (int k = 0; k < n; k++) c[k] = 0;
    // The objective is maximised, so the minimum of coordinate r is sought as the maximum of its
    // negative: r = 2 with maximieren 0 gives c = 0, 0, -1, 0, ...
    c[r] = maximieren ? 1 : -1;

    int32_t schritte = 0;
    int f = simplex(c, U, dimU, G, b, dimG, basis, dimbasis, xZ, xN, &schritte, grenze1);
    // Any other failure, or a NULL startbasis, keeps the first result.
    if (f == 2 && startbasis != NULL) {
        // From the carried-over basis the solve took too long: start again
        // from the basis of the start vertex with the larger limit.
        memcpy(basis, startbasis, (size_t)dimbasis * sizeof(int32_t));
        f = simplex(c, U, dimU, G, b, dimG, basis, dimbasis, xZ, xN, &schritte, grenze2);
    }

    simplexzeile_drucken(schritte, r, f);
    if (f == 0) {
        eckenzeile_schreiben(eckenZ, eckenN, r, xZ, xN, n);
        schranke_anpassen(xZ, xN, n, maximieren, schrankeZ, schrankeN);
    } else {
        eckenzeile_leeren(eckenZ, eckenN, r, n);
    }
    return f;
}
