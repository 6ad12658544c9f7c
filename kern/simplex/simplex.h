// The exact simplex family, as the programs call it; its inside is in
// simplex_intern.h.
#ifndef SIMPLEX_H
#define SIMPLEX_H

#include <cstdint>

#include "zahlen/zahlen.h"

// Exact simplex family: maximise c.x subject to U x <= 0, G x = b, x >= 0.
// Column numbers: structural columns 0 .. d.spalten-1, then one slack per row
// of U. Every routine needs a valid basis (dimbasis = d.zeilen + dimG.zeilen
// distinct column numbers, asserted), c with d.spalten entries and xZ, xN with
// d.spalten entries; it sets *schritte to the exchanges made, prints its
// progress, and on a result that writes back rewrites basis (basic structural
// columns first) and the vertex xZ/xN (reduced, positive denominators).
// Values of any size are exact.
// From a dual feasible basis: 0 primal feasible (written back), 1 infeasible.
int dualersimplex(const koeffizient* c, koeffizient** U, dimension d,
                  koeffizient** G, const koeffizient* b, dimension dimG,
                  int32_t* basis, int32_t dimbasis, cl_I* xZ, cl_I* xN,
                  int32_t* schritte);
// From a primal feasible basis: 0 optimum (written back), 1 unbounded, 2 after
// maxschritte exchanges.
int simplex(const koeffizient* c, koeffizient** U, dimension d, koeffizient** G,
            const koeffizient* b, dimension dimG, int32_t* basis,
            int32_t dimbasis, cl_I* xZ, cl_I* xN, int32_t* schritte,
            int32_t maxschritte);
// simplex, then columns of [stoerspaltenVon, stoerspaltenBis) pivoted out at
// the optimum: 0 none left basic, 3 some left (both written back), 1 and 2 as simplex.
int simplex_weiter(const koeffizient* c, koeffizient** U, dimension d,
                   koeffizient** G, const koeffizient* b, dimension dimG,
                   int32_t* basis, int32_t dimbasis, cl_I* xZ, cl_I* xN,
                   int32_t* schritte, int32_t maxschritte,
                   int32_t stoerspaltenVon, int32_t stoerspaltenBis);

#endif
