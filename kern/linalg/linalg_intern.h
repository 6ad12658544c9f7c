// The routine of the linear algebra that only the tests use.
#ifndef LINALG_INTERN_H
#define LINALG_INTERN_H

#include "linalg.h"

// Solves A x = b (d.zeilen x d.spalten fractions in normal form) by Gaussian
// elimination into x (d.spalten entries); A and b are destroyed; a singular
// system gives 0 for every component without pivot. It is the elimination
// of the simplex family (loese_mehrfach in simplex_intern.h) with one right
// side.
void loeselinearesgleichungssystem(cl_I** AZ, cl_I** AN, dimension d, cl_I* bZ,
                                   cl_I* bN, cl_I* xZ, cl_I* xN);

#endif
