// Exact linear algebra over the generated systems: the rank and independent
// columns of a coefficient matrix, the reduction of an equation system to
// independent equations.
#ifndef LINALG_H
#define LINALG_H

#include "zahlen/zahlen.h"

// Writes independent columns of M into z (room for d.spalten, the rest -1) in
// pivot order; returns their number, the rank.
int linearunabhaengigespalten(koeffizient** M, dimension d, int* z);
// Keeps only independent equations of G w = b (rank of [G | b] many), in the
// order linearunabhaengigespalten lists them on the transposed [G | b]; *G and
// *b are replaced by new arrays and *dimG updated. Does nothing for fewer
// than two equations.
void gleichungen_reduzieren(koeffizient*** G, koeffizient** b, dimension* dimG);

#endif
