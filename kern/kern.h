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
// The row counts of g2 and g3 in 64 bits, for every m >= 1; dim_g2 and dim_g3
// stop the program where a count does not fit a dimension.
int64_t anzahl_g2(int m);
int64_t anzahl_g3(int m);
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
// The same for anzahl right sides BZ[k]/BN[k] at once, solutions into
// XZ[k]/XN[k]: the pivots depend on A only, so each solution equals the one
// of loeselinearesgleichungssystem for that right side alone.
void loese_mehrfach(cl_I** AZ, cl_I** AN, dimension d, cl_I** BZ, cl_I** BN,
                    int32_t anzahl, cl_I** XZ, cl_I** XN);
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

// Work state of one call of the simplex family: the basis split into basic
// structural columns B1, basic slacks B2, non-basic structural columns N1 and
// non-basic slacks N2 (the tight rows), and the fraction arrays of the square
// basis system (equations, then tight rows, over the B1 columns). A basic
// position p < dimB1 belongs to B1[p], p >= dimB1 to B2[p - dimB1]; a
// non-basic position e < dimN1 to N1[e], e >= dimN1 to N2[e - dimN1].
struct simplexarbeit {
    const char* quelle;  // source file and line of the calling routine,
    unsigned zeile;      // named by its assertion messages
    int32_t *B1, *B2, *N1, *N2;
    int32_t dimB1, dimB2, dimN1, dimN2;
    cl_I **GB1Z, **GB1N;   // basis system (or its transpose, the dual system)
    cl_I *bB1Z, *bB1N;     // right side of the dual system
    cl_I *xbZB1, *xbNB1;   // B1 part of the basic solution or of a representation
    cl_I *xbZB2, *xbNB2;   // slack values, or the B2 part of a representation
    cl_I *xbZ, *xbN;       // basic values by basic position
    cl_I *yZ, *yN;         // dual value of every row of U, then of G
    cl_I *yZB1, *yNB1;     // solution of the dual system
    int32_t* nichtnull;    // positions of the non-zero entries of xbZB1
    cl_I* xbGanz;          // those entries over their common denominator
    int32_t* zeilenanfang; // the non-zero entries of U row by row: row k
    int32_t* zeilenspalte; // holds zeilenspalte/zeilenwert[zeilenanfang[k]
    koeffizient* zeilenwert; //   .. zeilenanfang[k + 1] - 1]
    int32_t* b1stelle;     // per structural column: -1, or its index in
                           // nichtnull while schlupfwerte runs
    int32_t kapRechts;     // room for right sides solved together:
    cl_I **rsZ, **rsN;     // right side k in row k
    cl_I **lsZ, **lsN;     // its solution in row k
};

// Assertion that names the routine which set up the work state.
#define ZUSICHERUNG_ARBEIT(a, bedingung)                                      \
    ((bedingung) ? (void)0                                                    \
                 : zusicherung_fehlgeschlagen((a)->quelle, (a)->zeile,        \
                                              #bedingung))

// Allocates the work arrays (dual values too when mitdualwerten) and splits
// basis into the four lists; the basis must be valid (asserted).
void simplexarbeit_anlegen(simplexarbeit* a, koeffizient** U, dimension d,
                           dimension dimG,
                           const int32_t* basis, int32_t dimbasis,
                           bool mitdualwerten, const char* quelle,
                           unsigned zeile);
void simplexarbeit_freigeben(simplexarbeit* a);
// Builds the basis system once and solves it for several right sides: for
// spalten[k] = -1 the basic right side (b; 0), otherwise the column
// spalten[k]; the B1 part of solution k goes into lsZ[k]/lsN[k].
void basissystem_mehrfach(simplexarbeit* a, koeffizient** U, dimension d,
                          koeffizient** G, const koeffizient* b, dimension dimG,
                          const int32_t* spalten, int32_t anzahl);
// Solution k of basissystem_mehrfach as basic values into xbZ/xbN (slack
// values into xbZB2/xbNB2 as well).
void basiswerte_uebernehmen(simplexarbeit* a, koeffizient** U, dimension d,
                            int32_t k);
// Solution k of basissystem_mehrfach as representation of column j into
// xbZB1/xbNB1 and xbZB2/xbNB2.
void darstellung_uebernehmen(simplexarbeit* a, koeffizient** U, dimension d,
                             int32_t k, int32_t j);
// Basic values of the current basis into xbZ/xbN.
void basisloesung(simplexarbeit* a, koeffizient** U, dimension d,
                  koeffizient** G, const koeffizient* b, dimension dimG);
// Representation of column j (structural or non-basic slack) into
// xbZB1/xbNB1 and xbZB2/xbNB2.
void spaltendarstellung(simplexarbeit* a, koeffizient** U, dimension d,
                        koeffizient** G, dimension dimG, int32_t j);
// The B2 part from the B1 part: for every basic slack of row r the value
// a_rj - U[r] . xb_B1 into xbZB2/xbNB2, where a_rj = U[r][j] for a structural
// column j and 0 otherwise (j < 0 or a slack: the basic solution, or the
// representation of a slack column).
void schlupfwerte(simplexarbeit* a, koeffizient** U, dimension d, int32_t j);
// Dual values of the current basis for objective c into yZ/yN.
void dualwerte(simplexarbeit* a, const koeffizient* c, koeffizient** U,
               dimension d, koeffizient** G, dimension dimG);
// z_j = y . (column j of [U; G]) for a structural column j.
void spaltenpreis(const simplexarbeit* a, koeffizient** U, dimension d,
                  koeffizient** G, dimension dimG, int32_t j, cl_I* zZ,
                  cl_I* zN);
// s := s + k * x for a fraction s, an integer k and a fraction x, reduced.
void summand_addieren(cl_I* sZ, cl_I* sN, koeffizient k, const cl_I& xZ,
                      const cl_I& xN);
// Primal ratio test over the basic positions with positive representation
// entry (only columns in [von, bis) when nurbereich): the leaving position, or
// -1 when none takes part.
int32_t quotiententest(const simplexarbeit* a, dimension d, bool nurbereich,
                       int32_t von, int32_t bis);
// Exchanges the non-basic column at non-basic position e with the basic
// column at basic position p.
void basisaustausch(simplexarbeit* a, int32_t e, int32_t p);
// Counts one exchange and prints its progress mark.
void austausch_melden(int32_t* schritte);
// Writes the basis (B1, then B2) and the structural values of xbZ/xbN back.
void basis_zurueckschreiben(const simplexarbeit* a, dimension d,
                            int32_t* basis, cl_I* xZ, cl_I* xN);
// The primal simplex iterations up to and including the closing line; the
// result code 0, 1 or 2.
int simplex_iterieren(simplexarbeit* a, const koeffizient* c, koeffizient** U,
                      dimension d, koeffizient** G, const koeffizient* b,
                      dimension dimG, int32_t* basis, cl_I* xZ, cl_I* xN,
                      int32_t* schritte, int32_t maxschritte);

#endif
