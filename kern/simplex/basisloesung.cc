#include "simplex_intern.h"

// The values of the basic structural columns solve the basis system with the
// right side (b; 0); the basic slack of row r takes the value -U[r] . x_B1.
// Both go into xbZ/xbN by basic position.
void basisloesung(simplexarbeit* a, koeffizient** U, dimension d,
                  koeffizient** G, const koeffizient* b, dimension dimG)
{
    const int32_t basisseite = -1;
    basissystem_mehrfach<cl_I>(a, U, d, G, b, dimG, &basisseite, 1);
    basiswerte_uebernehmen<cl_I>(a, U, d, 0);
}
