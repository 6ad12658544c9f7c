// The routines of the systems that only the core and its tests use: the
// tables and generators behind ungleichungsmatrix and gleichungssystem.
#ifndef SYSTEME_INTERN_H
#define SYSTEME_INTERN_H

#include "systeme.h"

// Writes the divisors that dim_teiler counts ascending into t (dim_teiler(n)
// entries); returns their number.
int teiler(int n, koeffizient* t);
// The list of primteiler and its length (at most nine entries).
int primteiler_suchen(int n, int* pt);

// Fills the dim_g2(m) rows U[0] .. with the sum inequalities; returns 0.
int g2(int m, koeffizient** U, dimension d);
// Fills the dim_g3(m) rows U[0] .. with the difference inequalities; returns 0.
int g3(int m, koeffizient** U, dimension d);

// Equation generators: coefficients are at most 2 and right sides at most m,
// so both fit their 16 bits for m <= 32767.
// Fills the d.zeilen = dim_teiler(m) egalitarian rows for the divisor list b; returns 0.
int e2g(int m, koeffizient** G, koeffizient* b, dimension d);
// Fills the dim_ve2g(m) fully egalitarian rows and their right sides b; returns 0.
int ve2g(int m, koeffizient** G, koeffizient* b, dimension d);

// The inequality matrix of ungleichungsmatrix, but NULL when the memory
// cannot be had.
koeffizient** ungleichungsmatrix_anlegen(int m, dimension* dimU);

#endif
