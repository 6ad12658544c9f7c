// Shared mathematical core of schranken, ausgabe and talvonn: matrix shapes,
// exact fractions, divisor tables, the generators of the inequality and
// equation systems, exact linear algebra and the exact simplex family.
#ifndef KERN_H
#define KERN_H

#include <cln/integer.h>
#include <cstdint>
#include <string>

using cln::cl_I;

#if defined(__SANITIZE_ADDRESS__)
// CLN takes a small block at start-up that it never gives back; in a build with
// AddressSanitizer the leak check would report it at the exit of every program
// linked with CLN. These hooks of the sanitizer runtime exclude allocations
// made inside libcln from the report and keep the list of excluded ones quiet;
// every program and test includes this header, so each executable has them.
extern "C" inline __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libcln.so\n";
}
extern "C" inline __attribute__((used)) const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

// Size of a matrix.
struct dimension {
    int32_t zeilen;
    int32_t spalten;
};

// Coefficients of the generated systems, right sides and objectives.
typedef int16_t koeffizient;

// The largest m whose systems fit the 16-bit coefficients and right sides.
const int GROESSTES_M = 32767;

// A koeffizientenmatrix is koeffizient**: zeilen row pointers into one block of
// zeilen * spalten entries; a bruchmatrix is a pair of cl_I** of the same layout.

// ---------------------------------------------------------------------------
// Assertions: on failure print "%s:%u: failed assertion `%s'\n" (source file,
// line, condition) to standard error after flushing standard output, then abort.
[[noreturn]] void zusicherung_fehlgeschlagen(const char* datei, unsigned zeile,
                                             const char* bedingung);
// The same message, without the abort: for a program that ends on its own
// with status 1 after it (standard output flushed first).
void zusicherung_melden(const char* datei, unsigned zeile, const char* bedingung);
#define ZUSICHERUNG(bedingung)                                                \
    ((bedingung) ? (void)0                                                    \
                 : zusicherung_fehlgeschlagen(__FILE__, __LINE__, #bedingung))

// ---------------------------------------------------------------------------
// Command line and standard output of the programs.
// Checks m as every program that builds the systems does first: prints the
// refusal and returns 0 for m < 4, a multiple of 6, or m > GROESSTES_M;
// returns 1 for an admissible m.
int m_pruefen(int m);
// A command-line number as atoi reads it (leading blanks, sign, digits; text
// without a number is 0) into *zahl; returns 0 and leaves *zahl alone when the
// number is outside the int range, where atoi would wrap it into another value.
int argument_lesen(const char* wort, int* zahl);
// A command line of the one word --help or --version: prints the program's
// help (hilfe) or the line "programm (gewichte) VERSION" and returns the exit
// status, as standardausgabe_pruefen gives it for 0. Any other command line:
// prints nothing and returns -1.
int aufruf_beantworten(int argc, char** argv, const char* programm, void (*hilfe)());
// The exit status of a program whose output went to standard output: status
// when everything written there arrived; otherwise, after the message
// "programm: Standardausgabe nicht geschrieben" (with the reason where there
// is one) on standard error, 1.
int standardausgabe_pruefen(const char* programm, int status);

// ---------------------------------------------------------------------------
// Storage. Sizes are computed in 64 bits; every function returns NULL when the
// memory cannot be had, and the caller asserts on the result.
// A koeffizientenmatrix with every entry 0.
koeffizient** koeffizientenmatrix_anlegen(dimension d);
void koeffizientenmatrix_freigeben(koeffizient** M);
// A matrix of cl_I (one half of a bruchmatrix) with every entry 0.
cl_I** clmatrix_anlegen(dimension d);
void clmatrix_freigeben(cl_I** M);
// A vector of cl_I (one half of a bruchvektor) with every entry 0.
cl_I* clvektor_anlegen(int64_t anzahl);
void clvektor_freigeben(cl_I* v);

// Exact decimal text of a cl_I (for values that may exceed 32 bits).
std::string dezimaltext(const cl_I& x);

// ---------------------------------------------------------------------------
// Fractions.
int min(int a, int b);  // the smaller of a and b
int max(int a, int b);  // the larger of a and b
// Reduces a/b in place to lowest terms with b > 0, zero as 0/1; b != 0 (asserted).
void kuerze(cl_I* a, cl_I* b);
// The greatest common divisor of a and b, positive; b != 0 (asserted).
cl_I ggT(cl_I a, cl_I b);
// Debugging print of anzahl fractions Z[i]/N[i] on one line; returns 0.
int vektorausgabeQ(const int32_t* Z, const int32_t* N, int anzahl);

// Divisor and prime-divisor tables, for n >= 1.
// The number of divisors j of n with 2 <= j <= n.
int dim_teiler(int n);
// Writes those divisors ascending into t (dim_teiler(n) entries); returns their number.
int teiler(int n, koeffizient* t);
// The number of entries primteiler writes: the distinct primes of n (1 for n = 1).
int dim_primteiler(int n);
// Writes the distinct primes of n ascending into pt (dim_primteiler(n) entries); returns 0.
int primteiler(int n, int* pt);
// The list of primteiler and its length (at most nine entries).
int primteiler_suchen(int n, int* pt);

// Inequality generators: U = [g2 rows; g3 rows], each row u meaning u.w <= 0.
// The row counts of g2 and g3 in 64 bits, for every m >= 1; dim_g2 and dim_g3
// stop the program where a count does not fit a dimension.
int64_t anzahl_g2(int m);
int64_t anzahl_g3(int m);
// The size {rows, m/2} of the g2 block of m.
dimension dim_g2(int m);
// Fills the dim_g2(m) rows U[0] .. with the sum inequalities; returns 0.
int g2(int m, koeffizient** U, dimension d);
// The size {rows, m/2} of the g3 block of m.
dimension dim_g3(int m);
// Fills the dim_g3(m) rows U[0] .. with the difference inequalities; returns 0.
int g3(int m, koeffizient** U, dimension d);

// Equation generators: coefficients are at most 2 and right sides at most m,
// so both fit their 16 bits for m <= 32767.
// Fills the d.zeilen = dim_teiler(m) egalitarian rows for the divisor list b; returns 0.
int e2g(int m, koeffizient** G, koeffizient* b, dimension d);
// The size {rows, m/2} of the fully egalitarian system of m.
dimension dim_ve2g(int m);
// Fills the dim_ve2g(m) fully egalitarian rows and their right sides b; returns 0.
int ve2g(int m, koeffizient** G, koeffizient* b, dimension d);

// Exact linear algebra.
// Solves A x = b (d.zeilen x d.spalten fractions in normal form) by Gaussian
// elimination into x (d.spalten entries); A and b are destroyed; a singular
// system gives 0 for every component without pivot.
void loeselinearesgleichungssystem(cl_I** AZ, cl_I** AN, dimension d, cl_I* bZ,
                                   cl_I* bN, cl_I* xZ, cl_I* xN);
// Writes independent columns of M into z (room for d.spalten, the rest -1) in
// pivot order; returns their number, the rank.
int linearunabhaengigespalten(koeffizient** M, dimension d, int* z);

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
// The same, but NULL when the memory cannot be had.
koeffizient** ungleichungsmatrix_anlegen(int m, dimension* dimU);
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
// Keeps only independent equations of G w = b (rank of [G | b] many), in the
// order linearunabhaengigespalten lists them on the transposed [G | b]; *G and
// *b are replaced by new arrays and *dimG updated. Does nothing for fewer
// than two equations.
void gleichungen_reduzieren(koeffizient*** G, koeffizient** b, dimension* dimG);

// ---------------------------------------------------------------------------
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
