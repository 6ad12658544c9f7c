#include "linalg_intern.h"
#include "simplex/simplex_intern.h"

// Solves A x = b exactly by Gaussian elimination with row and column
// exchanges (the elimination itself is loese_mehrfach with one right side).
// A and b are destroyed; a singular system yields 0 for every component
// without pivot, an inconsistent one is not detected.
void loeselinearesgleichungssystem(cl_I** AZ, cl_I** AN, dimension d, cl_I* bZ,
                                   cl_I* bN, cl_I* xZ, cl_I* xN)
{
    loese_mehrfach(AZ, AN, d, &bZ, &bN, 1, &xZ, &xN);
}
