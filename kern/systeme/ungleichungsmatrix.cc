#include "systeme_intern.h"

// The inequality matrix of m; memory that cannot be had stops the program.
koeffizient** ungleichungsmatrix(int m, dimension* dimU)
{
    koeffizient** U = ungleichungsmatrix_anlegen(m, dimU);
    ZUSICHERUNG(U != NULL);
    return U;
}
