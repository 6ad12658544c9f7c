// The systems of m: divisor and prime-divisor tables, the sizes and the
// generation of the inequality matrix U and of the equation systems of both
// families, the symmetry classes of the directions.
#ifndef SYSTEME_H
#define SYSTEME_H

#include <cstdint>

#include "zahlen/zahlen.h"

// Divisor and prime-divisor tables, for n >= 1.
// The number of divisors j of n with 2 <= j <= n.
int dim_teiler(int n);
// The number of entries primteiler writes: the distinct primes of n (1 for n = 1).
int dim_primteiler(int n);
// Writes the distinct primes of n ascending into pt (dim_primteiler(n) entries); returns 0.
int primteiler(int n, int* pt);

// Inequality generators: U = [g2 rows; g3 rows], each row u meaning u.w <= 0.
// The row counts of g2 and g3 in 64 bits, for every m >= 1; dim_g2 and dim_g3
// stop the program where a count does not fit a dimension.
int64_t anzahl_g2(int m);
int64_t anzahl_g3(int m);
// The size {rows, m/2} of the g2 block of m.
dimension dim_g2(int m);
// The size {rows, m/2} of the g3 block of m.
dimension dim_g3(int m);

// The size {rows, m/2} of the fully egalitarian system of m.
dimension dim_ve2g(int m);

// Symmetry classes of the directions 0 .. n-1: symmetrie[i] (n = m/2 entries)
// is the representative of direction i.
void symmetrie_egalitaer(int m, int* symmetrie);
void symmetrie_vollstaendig_egalitaer(int m, koeffizient** G, dimension dimG,
                                      int* symmetrie);
// Copies the diagonal cell of each representative onto its class members.
void diagonalkopie(cl_I** eckenZ, cl_I** eckenN, const int* symmetrie, int n);

// ---------------------------------------------------------------------------
// Set-up of the systems shared by the drivers, the reports and talvonn.
// The inequality matrix U = [g2 rows; g3 rows] of m, freshly allocated (free it
// with koeffizientenmatrix_freigeben); *dimU receives {Z, n}.
koeffizient** ungleichungsmatrix(int m, dimension* dimU);
// The same, but only when kopien matrices of its size (computed in 64 bits
// before anything is allocated) fit the machine's physical memory; otherwise,
// or when the allocation fails, prints the message of speicher_fehlt and
// returns NULL.
koeffizient** ungleichungsmatrix_halten(int m, dimension* dimU, int kopien);
// The bytes that kopien inequality matrices of m take, counted in 64 bits.
int64_t ungleichungen_bytes(int m, int kopien);
// Prints the message for a system of m that cannot be held, with the bytes it
// would need.
void speicher_fehlt(int m, int64_t bytes);
// The equation system G w = b of one family, freshly allocated: vollstaendig 0
// egalitarian (b is the divisor list of m), 1 fully egalitarian. *b receives
// the right sides (free with free), *dimG the size; returns G.
koeffizient** gleichungssystem(int m, int vollstaendig, koeffizient** b,
                               dimension* dimG);

#endif
