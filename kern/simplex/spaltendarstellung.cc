#include "simplex_intern.h"

// Representation alpha of column j in the current basis: alpha_p is the amount
// by which the basic variable at position p falls when column j rises by one.
// The B1 part solves the basis system with column j as right side; the B2
// part follows from the rows of the basic slacks.
void spaltendarstellung(simplexarbeit* a, koeffizient** U, dimension d,
                        koeffizient** G, dimension dimG, int32_t j)
{
    basissystem_mehrfach<cl_I>(a, U, d, G, NULL, dimG, &j, 1);
    darstellung_uebernehmen(a, U, d, 0, j);
}
