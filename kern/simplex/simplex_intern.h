// Inside of the exact simplex family: the work state of one call, the machine-
// integer fast path and the helpers of the iterations. The programs need none
// of it; they call dualersimplex, simplex and simplex_weiter of simplex.h.
#ifndef SIMPLEX_INTERN_H
#define SIMPLEX_INTERN_H

#include "simplex.h"
#include "zahlen/zahlen_intern.h"

#include <cstdlib>
#include <numeric>
#include <vector>

// ---------------------------------------------------------------------------
// Fast path. Every iteration is decided from the basis lists (and the basic
// values that each kind of number carries over a degenerate exchange for
// itself), so it can be computed in machine integers and, when a value leaves
// their range, be computed again in cl_I from the same lists: both compute
// the same values in the same form, so the decision and every value written
// back are the same. A maschinenzahl operation whose exact result lies outside
// [-schnellgrenze, schnellgrenze] sets ueberlauf and yields 1 (a stand-in that
// keeps the operations after it defined); the attempt is thrown away, so the
// eliminations, the solves and the loops over the non-basic columns test
// uebergelaufen<T>() and return at once. A pass over the slack rows runs to
// its end: a test per row would cost the machine path more than the pass
// costs once.
// With the compile definition NUR_EXAKT every iteration is computed in cl_I;
// SCHNELLGRENZE lowers the limit (test builds that force the fallback).
extern bool ueberlauf;
// Iterations decided in machine integers and iterations computed in cl_I
// (the fallbacks, and every iteration without the fast path), since start.
extern int64_t schnell_gerechnet, exakt_gerechnet;
#ifdef SCHNELLGRENZE
constexpr int64_t schnellgrenze = SCHNELLGRENZE;
#else
constexpr int64_t schnellgrenze = INT64_MAX;
#endif
#ifdef NUR_EXAKT
constexpr bool mit_schnellweg = false;
#else
constexpr bool mit_schnellweg = true;
#endif

struct maschinenzahl {
    int64_t w;
    maschinenzahl(int64_t wert = 0) : w(wert) {}
};

inline maschinenzahl begrenzt(bool zuGross, int64_t r)
{
    if (zuGross || r > schnellgrenze || r < -schnellgrenze) {
        ueberlauf = true;
        return 1;
    }
    return r;
}
inline maschinenzahl operator*(maschinenzahl a, maschinenzahl b)
{
    int64_t r;
    const bool zuGross = __builtin_mul_overflow(a.w, b.w, &r);
    return begrenzt(zuGross, r);
}
inline maschinenzahl operator+(maschinenzahl a, maschinenzahl b)
{
    int64_t r;
    const bool zuGross = __builtin_add_overflow(a.w, b.w, &r);
    return begrenzt(zuGross, r);
}
inline maschinenzahl operator-(maschinenzahl a, maschinenzahl b)
{
    int64_t r;
    const bool zuGross = __builtin_sub_overflow(a.w, b.w, &r);
    return begrenzt(zuGross, r);
}
// Whether the machine-integer attempt of the current iteration has overflowed;
// never for cl_I.
template <class T>
inline bool uebergelaufen() { return false; }
template <>
inline bool uebergelaufen<maschinenzahl>() { return ueberlauf; }

// Every stored value lies within [-INT64_MAX, INT64_MAX], so negation is exact.
inline maschinenzahl operator-(maschinenzahl a) { return -a.w; }
inline bool operator==(maschinenzahl a, maschinenzahl b) { return a.w == b.w; }
inline bool operator!=(maschinenzahl a, maschinenzahl b) { return a.w != b.w; }
inline bool operator<(maschinenzahl a, maschinenzahl b) { return a.w < b.w; }
inline bool operator>(maschinenzahl a, maschinenzahl b) { return a.w > b.w; }
inline bool zerop(maschinenzahl a) { return a.w == 0; }
inline bool minusp(maschinenzahl a) { return a.w < 0; }
inline bool plusp(maschinenzahl a) { return a.w > 0; }
inline maschinenzahl exquo(maschinenzahl a, maschinenzahl b) { return a.w / b.w; }
// Least common multiple of two positive values.
inline maschinenzahl lcm(maschinenzahl a, maschinenzahl b)
{
    return maschinenzahl(a.w / std::gcd(a.w, b.w)) * b;
}
// kuerze for machine integers: the same normal form.
void kuerze(maschinenzahl* a, maschinenzahl* b);

// Sign of a * b - c * d, without overflow for machine integers.
inline int vergleich(const cl_I& a, const cl_I& b, const cl_I& c, const cl_I& d)
{
    return cln::compare(a * b, c * d);
}
inline int vergleich(maschinenzahl a, maschinenzahl b, maschinenzahl c, maschinenzahl d)
{
    const __int128 links = (__int128)a.w * b.w, rechts = (__int128)c.w * d.w;
    return links < rechts ? -1 : links > rechts ? 1 : 0;
}

// Exact division of 128-bit values by a fixed divisor D != 0: the odd part
// of D is inverted modulo 2^64, so a quotient that fits is a product, and it is
// tested by multiplying back. teilen(x, &q) is false when D does not divide x
// or the quotient lies outside [-schnellgrenze, schnellgrenze].
struct genauer_teiler {
    int64_t D;
    int s;
    uint64_t inv;
    explicit genauer_teiler(int64_t teiler) : D(teiler), s(__builtin_ctzll((uint64_t)teiler))
    {
        const uint64_t o = (uint64_t)(teiler >> s);
        uint64_t x = o;  // correct to 3 bits; each step doubles them
        for (int i = 0; i < 5; i++) x *= 2 - o * x;
        inv = x;
    }
    bool teilen(__int128 x, int64_t* q) const
    {
        const int64_t r = (int64_t)((uint64_t)(x >> s) * inv);
        *q = r;
        return (__int128)r * D == x && r <= schnellgrenze && r >= -schnellgrenze;
    }
    // (a * b - c * d) / D for a difference that D divides: in 64 bits while
    // the terms fit (then the quotient is exact without a test), else as
    // teilen.
    bool teilen(int64_t a, int64_t b, int64_t c, int64_t d, int64_t* q) const
    {
        int64_t ab, cd, x;
        if (__builtin_mul_overflow(a, b, &ab) || __builtin_mul_overflow(c, d, &cd) ||
            __builtin_sub_overflow(ab, cd, &x))
            return teilen((__int128)a * b - (__int128)c * d, q);
        const int64_t r = (int64_t)((uint64_t)(x >> s) * inv);
        *q = r;
        return r <= schnellgrenze && r >= -schnellgrenze;
    }
};

// |x|, and x ^ (x >> 63) (|x| or |x| - 1), whose OR over a vector plus 1
// bounds the magnitudes of its entries.
inline uint64_t betrag(int64_t x) { return x < 0 ? -(uint64_t)x : (uint64_t)x; }
inline uint64_t betragsbits(int64_t x) { return (uint64_t)(x ^ (x >> 63)); }
// A bound of magnitudes computed in 128 bits that lies in the machine range.
inline bool im_bereich(unsigned __int128 schranke)
{
    return schranke <= (unsigned __int128)schnellgrenze;
}

inline const cl_I& exakt(const cl_I& x) { return x; }
inline cl_I exakt(maschinenzahl x) { return cl_I((long long)x.w); }


// x := x - f * y for fractions in normal form, reduced.
template <class T>
inline void abziehen(T* xZ, T* xN, const T& fZ, const T& fN, const T& yZ, const T& yN)
{
    if (zerop(*xZ)) {
        *xZ = -(fZ * yZ);
        *xN = fN * yN;
    } else {
        const T neuN = *xN * fN * yN;
        *xZ = *xZ * fN * yN - *xN * fZ * yZ;
        *xN = neuN;
    }
    kuerze(xZ, xN);
}

// The Gaussian elimination of loeselinearesgleichungssystem on a matrix A,
// kept so that right sides can be solved afterwards, and the transposed
// system as well: the pivot orders, which entries of the eliminated A are
// non-zero, and every row operation "row zeile -= f * row pivot" in order.
template <class T>
struct zerlegung {
    int32_t kapazitaet;      // rows and columns at most
    dimension d;
    int32_t *sz, *zz;        // column and row order of the pivots
    unsigned char* nn;       // non-zero mask of the eliminated A, row-major
    int32_t *besetzt, *pivotzeile;  // work lists of the elimination
    int32_t anzahlSchritte;  // row operations recorded
    int32_t *schrittZeile, *schrittPivot;
    T *fZ, *fN;
    std::vector<int32_t> listen;  // what the pointers above point into
    std::vector<unsigned char> maske;
    std::vector<T> faktoren;
};
template <class T>
void zerlegung_anlegen(zerlegung<T>* Z, int32_t kapazitaet);
template <class T>
void zerlegung_freigeben(zerlegung<T>* Z);
// Eliminates A (at most Z->kapazitaet rows and columns) in place: the column
// with the most zeros among the remaining rows is the pivot column. Returns
// whether A is square and regular.
template <class T>
bool zerlegen(T** AZ, T** AN, dimension d, zerlegung<T>* Z);
// Solves A x = b with the elimination of A: b is destroyed, x gets d.spalten
// entries; without pivot a component is 0. The same x as elimination and
// right side together.
template <class T>
void zerlegt_loesen(T** AZ, T** AN, const zerlegung<T>* Z, T* bZ, T* bN, T* xZ,
                    T* xN);
// Solves A^T y = c for a regular A (Z->regulaer) with its elimination: c has
// d.spalten entries and is left alone, y gets d.zeilen entries.
template <class T>
void zerlegt_transponiert_loesen(T** AZ, T** AN, const zerlegung<T>* Z,
                                 const T* cZ, const T* cN, T* yZ, T* yN);
// loeselinearesgleichungssystem for anzahl right sides BZ[k]/BN[k] at once,
// solutions into XZ[k]/XN[k]: the pivots depend on A only, so each solution
// equals the one for that right side alone.
void loese_mehrfach(cl_I** AZ, cl_I** AN, dimension d, cl_I** BZ, cl_I** BN,
                    int32_t anzahl, cl_I** XZ, cl_I** XN);
// ---------------------------------------------------------------------------
// The fraction arrays of one work state, in one kind of number.
template <class T>
struct simplexzahlen {
    T **GB1Z, **GB1N;   // basis system (or its transpose, the dual system)
    T *bB1Z, *bB1N;     // right side of the dual system
    T *xbZB1, *xbNB1;   // B1 part of the basic solution or of a representation
    T *xbZB2, *xbNB2;   // slack values, or the B2 part of a representation
                        // (positive denominators, not reduced)
    T *xbZ, *xbN;       // basic values by basic position
    T *yZ, *yN;         // dual value of every row of U, then of G
    T *yZB1, *yNB1;     // solution of the dual system
    T* xbGanz;          // non-zero entries of xbZB1 over their common denominator
    T **rsZ, **rsN;     // right sides solved together: right side k in row k
    T **lsZ, **lsN;     // its solution in row k
    zerlegung<T> basiszerlegung;  // elimination of the last basis system
    bool wertegueltig;  // xbZ/xbN hold the basic values of the current basis,
                        // solved from a regular basis system
    std::vector<T> werte;         // what the vectors and matrices above
    std::vector<T*> zeilen;       // point into (the matrices by rows)
};

// The inverse of a regular basis system B (n x n) kept in machine integers
// from one primal iteration to the next: A = s adj(B) and D = s det(B) for a
// sign s, so B^-1 = A / D. Both are integers, so an exchange that replaces a
// row or a column of B, or adds or removes one of each, gives the new A and D
// by exact divisions by the old D (each new value is a minor of the new B,
// whatever path led to it). A is stored by B1 position (rows) and row of the
// basis system (columns), with room for kapazitaet of each.
struct basisinverse {
    bool gueltig = false;  // A and D belong to the basis system after
    int64_t stand = 0;     // stand exchanges (simplexarbeit::austausche)
    int32_t n = 0, kapazitaet = 0;
    int32_t wartezeit = 0;  // iterations before the next attempt to set it up
    int64_t D = 0;
    std::vector<int64_t> A;
    uint64_t schranke = 0;  // no entry of A is larger in magnitude: sums of
                            // products with A below the machine range by
                            // this bound need no test term by term
    std::vector<int64_t> hilf, hilf2;  // work vectors of the updates (hilf
                                       // of the dual values as well)
    std::vector<int64_t> arbeit;       // work matrix of inverse_aufstellen
    std::vector<int32_t> stelle;       // per structural column: its B1
                                       // position during an update, else -1
    std::vector<std::pair<int32_t, koeffizient>> glieder;  // of one update
    std::vector<double> doppelt;                            // of one update
};
// x[k] := (f x[k] - g y[k]) / D for k < n and D = teiler.D, each quotient
// exact; before, |x[k]| <= sx and |y[k]| <= sy, and yd[k] is y[k] in double.
// False when a quotient leaves [-schnellgrenze, schnellgrenze]; *bits takes
// the OR of betragsbits of the new entries.
bool zeile_nachfuehren(int64_t* x, const int64_t* y, const double* yd, int32_t n,
                       int64_t f, int64_t g, uint64_t sx, uint64_t sy,
                       const genauer_teiler& teiler, uint64_t* bits);
struct simplexarbeit;
// Sets up A and D from scratch (fraction-free Gauss-Jordan elimination) for
// the current basis system; false, and not gueltig, when it is singular or a
// value leaves [-schnellgrenze, schnellgrenze].
bool inverse_aufstellen(simplexarbeit* a, koeffizient** U, dimension d,
                        koeffizient** G, dimension dimG);
// Before basisaustausch(a, e, p): carries A and D over to the basis system
// after the exchange; not gueltig when that one is singular or a value leaves
// the machine range.
void inverse_nachfuehren(simplexarbeit* a, koeffizient** U, dimension d,
                         koeffizient** G, dimension dimG, int32_t e, int32_t p);

// Work state of one call of the simplex family: the basis split into basic
// structural columns B1, basic slacks B2, non-basic structural columns N1 and
// non-basic slacks N2 (the tight rows), and the fraction arrays of the square
// basis system (equations, then tight rows, over the B1 columns) once in cl_I
// and once in machine integers. A basic position p < dimB1 belongs to B1[p],
// p >= dimB1 to B2[p - dimB1]; a non-basic position e < dimN1 to N1[e],
// e >= dimN1 to N2[e - dimN1].
struct simplexarbeit {
    const char* quelle;  // source file and line of the calling routine,
    unsigned zeile;      // named by its assertion messages
    int32_t *B1, *B2, *N1, *N2;
    int32_t dimB1, dimB2, dimN1, dimN2;
    simplexzahlen<cl_I> exakt;
    simplexzahlen<maschinenzahl> schnell;
    int32_t* nichtnull;    // positions of the non-zero entries of xbZB1
    int32_t* zeilenanfang;   // the non-zero entries of U row by row: row k
    int32_t* zeilenspalte;   // holds zeilenspalte/zeilenwert[zeilenanfang[k]
    koeffizient* zeilenwert; //   .. zeilenanfang[k + 1] - 1]
    int32_t* b1stelle;       // per structural column: -1, or its index in
                             // nichtnull while the rows of U are evaluated
    std::vector<int32_t> listen;          // what the lists above point into
    std::vector<koeffizient> zeilenwerte;
    int32_t kapRechts;     // room for right sides solved together
    basisinverse inverse;  // of the primal iterations
    int64_t austausche = 0;  // exchanges by basisaustausch
    // Per column: its B2 index while it is a basic slack (kept by
    // basisaustausch).
    std::vector<int32_t> b2stelle;
    // The basic slacks of value 0 in the basic values last solved or carried
    // over (xbZ of either kind: both hold the same values), in any order; per
    // column its index there (-1: not listed; stale for non-basic columns);
    // and how many basic slacks are negative.
    std::vector<int32_t> nullschlupf, nullstelle;
    int32_t negativ = 0;
};

template <class T> simplexzahlen<T>& zahlen(simplexarbeit* a);
template <> inline simplexzahlen<cl_I>& zahlen<cl_I>(simplexarbeit* a) { return a->exakt; }
template <> inline simplexzahlen<maschinenzahl>& zahlen<maschinenzahl>(simplexarbeit* a)
{
    return a->schnell;
}

// Runs waehlen(maschinenzahl()) and, when that overflows, waehlen(cl_I());
// returns whether the machine integers decided.
template <class F>
bool schnell_oder_exakt(F waehlen)
{
    if (mit_schnellweg) {
        ueberlauf = false;
        waehlen(maschinenzahl());
        if (!ueberlauf) {
            schnell_gerechnet++;
            return true;
        }
    }
    exakt_gerechnet++;
    waehlen(cl_I());
    return false;
}

// Assertion that names the routine which set up the work state.
#define ZUSICHERUNG_ARBEIT(a, bedingung)                                      \
    ((bedingung) ? (void)0                                                    \
                 : zusicherung_fehlgeschlagen((a)->quelle, (a)->zeile,        \
                                              #bedingung))

// Sets up the work arrays (dual values too when mitdualwerten; memory that
// cannot be had fails the assertion of the calling routine) and splits basis
// into the four lists; the basis must be valid (asserted).
void simplexarbeit_anlegen(simplexarbeit* a, koeffizient** U, dimension d,
                           dimension dimG,
                           const int32_t* basis, int32_t dimbasis,
                           bool mitdualwerten, const char* quelle,
                           unsigned zeile);
void simplexarbeit_freigeben(simplexarbeit* a);

// s := s + k * x for a fraction s, an integer k and a fraction x, reduced.
template <class T>
void summand_addieren(T* sZ, T* sN, koeffizient k, const T& xZ, const T& xN);

// The helpers below work on the arrays of zahlen<T>(a).
// Builds the basis system once and solves it for several right sides: for
// spalten[k] = -1 the basic right side (b; 0), otherwise the column
// spalten[k]; the B1 part of solution k goes into lsZ[k]/lsN[k]. Returns
// whether the basis system is regular.
template <class T>
bool basissystem_mehrfach(simplexarbeit* a, koeffizient** U, dimension d,
                          koeffizient** G, const koeffizient* b, dimension dimG,
                          const int32_t* spalten, int32_t anzahl);
// The matrix of the basis system into GB1Z/GB1N.
template <class T>
void basismatrix_aufstellen(simplexarbeit* a, koeffizient** U, dimension d,
                            koeffizient** G, dimension dimG);
// The right sides of basissystem_mehrfach into rsZ/rsN.
template <class T>
void rechte_seiten_aufstellen(simplexarbeit* a, koeffizient** U, dimension d,
                              koeffizient** G, const koeffizient* b,
                              dimension dimG, const int32_t* spalten,
                              int32_t anzahl);
// Solution k of basissystem_mehrfach as basic values into xbZ/xbN (slack
// values into xbZB2/xbNB2 as well), and the list of zero slacks from them;
// after an overflow of the slack values the list stays as it was.
template <class T>
void basiswerte_uebernehmen(simplexarbeit* a, koeffizient** U, dimension d,
                            int32_t k);
// Solution k of basissystem_mehrfach as representation of column j into
// xbZB1/xbNB1 and xbZB2/xbNB2.
void darstellung_uebernehmen(simplexarbeit* a, koeffizient** U, dimension d,
                             int32_t k, int32_t j);
// The B2 part from the B1 part: for every basic slack of row r the value
// a_rj - U[r] . xb_B1 into xbZB2/xbNB2, where a_rj = U[r][j] for a structural
// column j and 0 otherwise (j < 0 or a slack: the basic solution, or the
// representation of a slack column). The B2 values are left unreduced.
template <class T>
void schlupfwerte(simplexarbeit* a, koeffizient** U, dimension d, int32_t j);
// The common denominator D of the non-zero entries of xbZB1/xbNB1: their
// positions into nichtnull, D times them into xbGanz; returns their number.
template <class T>
int32_t gemeinsamer_nenner(simplexarbeit* a, T* D);
// a_rj * D - U[r] . X over the non-zero B1 entries X = xbGanz (b1stelle set by
// the caller), where a_rj = U[r][j] for a structural column j, else 0.
template <class T>
inline T zeile_auswerten(simplexarbeit* a, koeffizient** U, dimension d, int32_t r,
                         int32_t j, const T& D)
{
    const simplexzahlen<T>& z = zahlen<T>(a);
    T S = j >= 0 && j < d.spalten && U[r][j] != 0 ? T(U[r][j]) * D : T(0);
    for (int32_t q = a->zeilenanfang[r]; q < a->zeilenanfang[r + 1]; q++) {
        const int32_t t = a->b1stelle[a->zeilenspalte[q]];
        if (t >= 0) S = S - T(a->zeilenwert[q]) * z.xbGanz[t];
    }
    return S;
}
// The same in 128 bits for machine integers, the range tested once at the end.
template <>
inline maschinenzahl zeile_auswerten<maschinenzahl>(simplexarbeit* a, koeffizient** U,
                                                    dimension d, int32_t r, int32_t j,
                                                    const maschinenzahl& D)
{
    const maschinenzahl* X = a->schnell.xbGanz;
    __int128 S = j >= 0 && j < d.spalten ? (__int128)U[r][j] * D.w : 0;
    for (int32_t q = a->zeilenanfang[r]; q < a->zeilenanfang[r + 1]; q++) {
        const int32_t t = a->b1stelle[a->zeilenspalte[q]];
        if (t >= 0) S -= (__int128)a->zeilenwert[q] * X[t].w;
    }
    if (S > schnellgrenze || S < -schnellgrenze) {
        ueberlauf = true;
        return 1;
    }
    return (int64_t)S;
}
// The primal ratio test at a degenerate vertex from the B1 part of the
// representation of the entering column j (in xbZB1/xbNB1): the position of
// quotiententest when a basic slack of value 0 leaves and no basic value is
// negative, otherwise -1 (quotiententest decides).
template <class T>
int32_t quotiententest_entartet(simplexarbeit* a, koeffizient** U, dimension d,
                                int32_t j);
// Dual values of the current basis for objective c into yZ/yN.
template <class T>
void dualwerte(simplexarbeit* a, const koeffizient* c, koeffizient** U,
               dimension d, koeffizient** G, dimension dimG);
// The same from basiszerlegung, the elimination of a regular basis system
// with dimN2 + dimG.zeilen = dimB1 (the dual system is its transpose).
template <class T>
void dualwerte_zerlegt(simplexarbeit* a, const koeffizient* c, dimension d,
                       dimension dimG);
// z_j = y . (column j of [U; G]) for a structural column j.
template <class T>
void spaltenpreis(simplexarbeit* a, koeffizient** U, dimension d,
                  koeffizient** G, dimension dimG, int32_t j, T* zZ, T* zN);
// Primal ratio test over the basic positions with positive representation
// entry (only columns in [von, bis) when nurbereich): the leaving position, or
// -1 when none takes part.
template <class T>
int32_t quotiententest(simplexarbeit* a, dimension d, bool nurbereich,
                       int32_t von, int32_t bis);
// Writes the basis (B1, then B2) and the structural values of xbZ/xbN back.
template <class T>
void basis_zurueckschreiben(simplexarbeit* a, dimension d, int32_t* basis,
                            cl_I* xZ, cl_I* xN);

// Basic values of the current basis into xbZ/xbN (exact arrays).
void basisloesung(simplexarbeit* a, koeffizient** U, dimension d,
                  koeffizient** G, const koeffizient* b, dimension dimG);
// Representation of column j (structural or non-basic slack) into
// xbZB1/xbNB1 and xbZB2/xbNB2 (exact arrays).
void spaltendarstellung(simplexarbeit* a, koeffizient** U, dimension d,
                        koeffizient** G, dimension dimG, int32_t j);
// Before a degenerate exchange (the leaving value is 0): moves the basic
// values in xbZ/xbN to the positions that basisaustausch(a, e, p) gives their
// columns, the entering column with value 0. They stay the basic values.
template <class T>
void basiswerte_nachfuehren(simplexarbeit* a, int32_t e, int32_t p);
// Exchanges the non-basic column at non-basic position e with the basic
// column at basic position p.
void basisaustausch(simplexarbeit* a, int32_t e, int32_t p);
// Counts one exchange and prints its progress mark.
void austausch_melden(int32_t* schritte);
// The primal simplex iterations up to and including the closing line; the
// result code 0, 1 or 2.
int simplex_iterieren(simplexarbeit* a, const koeffizient* c, koeffizient** U,
                      dimension d, koeffizient** G, const koeffizient* b,
                      dimension dimG, int32_t* basis, cl_I* xZ, cl_I* xN,
                      int32_t* schritte, int32_t maxschritte);

#endif
