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

// A koeffizientenmatrix is koeffizient**: zeilen row pointers into one block of
// zeilen * spalten entries; a bruchmatrix is a pair of cl_I** of the same layout.

// ---------------------------------------------------------------------------
// Assertions: on failure print "%s:%u: failed assertion `%s'\n" (source file,
// line, condition) to standard error after flushing standard output, then abort.
[[noreturn]] void zusicherung_fehlgeschlagen(const char* datei, unsigned zeile,
                                             const char* bedingung);
#define ZUSICHERUNG(bedingung)                                                \
    ((bedingung) ? (void)0                                                    \
                 : zusicherung_fehlgeschlagen(__FILE__, __LINE__, #bedingung))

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
int min(int a, int b);
int max(int a, int b);
void kuerze(cl_I* a, cl_I* b);
cl_I ggT(cl_I a, cl_I b);
int vektorausgabeQ(const int32_t* Z, const int32_t* N, int anzahl);

// Divisor and prime-divisor tables.
int dim_teiler(int n);
int teiler(int n, koeffizient* t);
int dim_primteiler(int n);
int primteiler(int n, int* pt);
// The list of primteiler and its length (at most nine entries).
int primteiler_suchen(int n, int* pt);

// Inequality generators: U = [g2 rows; g3 rows], each row u meaning u.w <= 0.
dimension dim_g2(int m);
int g2(int m, koeffizient** U, dimension d);
dimension dim_g3(int m);
int g3(int m, koeffizient** U, dimension d);

// Equation generators.
int e2g(int m, koeffizient** G, koeffizient* b, dimension d);
dimension dim_ve2g(int m);
int ve2g(int m, koeffizient** G, koeffizient* b, dimension d);

// Exact linear algebra.
void loeselinearesgleichungssystem(cl_I** AZ, cl_I** AN, dimension d, cl_I* bZ,
                                   cl_I* bN, cl_I* xZ, cl_I* xN);
int linearunabhaengigespalten(koeffizient** M, dimension d, int* z);

// Symmetry classes of the directions 0 .. n-1: symmetrie[i] is the
// representative of direction i.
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
// of U. Result codes (Fehlerwert) 0 .. 3.
int dualersimplex(const koeffizient* c, koeffizient** U, dimension d,
                  koeffizient** G, const koeffizient* b, dimension dimG,
                  int32_t* basis, int32_t dimbasis, cl_I* xZ, cl_I* xN,
                  int32_t* schritte);
int simplex(const koeffizient* c, koeffizient** U, dimension d, koeffizient** G,
            const koeffizient* b, dimension dimG, int32_t* basis,
            int32_t dimbasis, cl_I* xZ, cl_I* xN, int32_t* schritte,
            int32_t maxschritte);
int simplex_weiter(const koeffizient* c, koeffizient** U, dimension d,
                   koeffizient** G, const koeffizient* b, dimension dimG,
                   int32_t* basis, int32_t dimbasis, cl_I* xZ, cl_I* xN,
                   int32_t* schritte, int32_t maxschritte,
                   int32_t stoerspaltenVon, int32_t stoerspaltenBis);

#endif
