// The exact simplex family (dual simplex, primal simplex, primal simplex with
// clearing of a column range) on small linear programs of the drivers' shape:
// maximise c.x subject to U x <= 0, G x = b, x >= 0.
//
// Expected outcomes are established by the test itself: every vertex is checked
// row by row in rational arithmetic, and its optimality by a dual vector that
// the test derives from the returned basis with its own elimination and then
// checks for feasibility and for equality of the dual and the primal value.
// Unbounded programs come with a ray that the test checks.
#include "kern.h"
#include "inverse_skalieren.h"
#include "simplex/simplex_intern.h"

#include <gtest/gtest.h>

#include <cln/rational.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using cln::cl_RA;

struct LP {
    int n;                              // structural columns
    std::vector<std::vector<int>> U;    // rows u meaning u.x <= 0
    std::vector<std::vector<int>> G;    // equations G x = b
    std::vector<int> b;
    std::vector<int> c;                 // maximised
};

// The program in the arrays the routines take.
struct Felder {
    dimension d, dimG;
    koeffizient **U, **G, *b, *c;
    explicit Felder(const LP& lp)
    {
        d = {(int32_t)lp.U.size(), lp.n};
        dimG = {(int32_t)lp.G.size(), lp.n};
        U = koeffizientenmatrix_anlegen(d);
        G = koeffizientenmatrix_anlegen(dimG);
        b = (koeffizient*)malloc(sizeof(koeffizient) * (lp.b.size() + 1));
        c = (koeffizient*)malloc(sizeof(koeffizient) * (size_t)(lp.n + 1));
        for (int k = 0; k < d.zeilen; k++)
            for (int j = 0; j < lp.n; j++) U[k][j] = (koeffizient)lp.U[k][j];
        for (int e = 0; e < dimG.zeilen; e++) {
            for (int j = 0; j < lp.n; j++) G[e][j] = (koeffizient)lp.G[e][j];
            b[e] = (koeffizient)lp.b[e];
        }
        for (int j = 0; j < lp.n; j++) c[j] = (koeffizient)lp.c[j];
    }
    ~Felder()
    {
        koeffizientenmatrix_freigeben(U);
        koeffizientenmatrix_freigeben(G);
        free(b);
        free(c);
    }
    Felder(const Felder&) = delete;
    Felder& operator=(const Felder&) = delete;
};

// PRIMAL_GROSS: the primal simplex whose kept inverse of the start basis
// system is set up first and scaled to the edge of the machine range.
enum Routine { DUAL, PRIMAL, WEITER, PRIMAL_GROSS };

struct Ergebnis {
    int code;
    int32_t schritte;
    std::vector<int32_t> basis;
    std::vector<cl_RA> x;
    std::string ausgabe;
    bool unberuehrt;  // basis and vertex arrays hold what was passed in
    bool normalform;  // every vertex entry reduced with a positive denominator
};

// Runs one routine with its output captured. The vertex arrays are preset with
// 7/9 so that "untouched" can be checked.
Ergebnis rechne(const LP& lp, const std::vector<int32_t>& start, Routine r,
                int32_t maxschritte = 50000, int32_t von = 0, int32_t bis = 0)
{
    Felder f(lp);
    std::vector<int32_t> basis = start;
    basis.push_back(-99);  // guard entry behind the basis
    cl_I* xZ = clvektor_anlegen(lp.n);
    cl_I* xN = clvektor_anlegen(lp.n);
    for (int j = 0; j < lp.n; j++) {
        xZ[j] = 7;
        xN[j] = 9;
    }
    Ergebnis e;
    e.schritte = -1;
    testing::internal::CaptureStdout();
    const int32_t dimbasis = (int32_t)start.size();
    if (r == DUAL)
        e.code = dualersimplex(f.c, f.U, f.d, f.G, f.b, f.dimG, basis.data(),
                               dimbasis, xZ, xN, &e.schritte);
    else if (r == PRIMAL)
        e.code = simplex(f.c, f.U, f.d, f.G, f.b, f.dimG, basis.data(), dimbasis,
                         xZ, xN, &e.schritte, maxschritte);
    else if (r == PRIMAL_GROSS) {
        // what simplex does, with the inverse set up and scaled before
        simplexarbeit a;
        simplexarbeit_anlegen(&a, f.U, f.d, f.dimG, basis.data(), dimbasis, true, __FILE__,
                              __LINE__);
        EXPECT_TRUE(inverse_aufstellen(&a, f.U, f.d, f.G, f.dimG));
        inverse_skalieren(&a, 0);
        e.schritte = 0;
        e.code = simplex_iterieren(&a, f.c, f.U, f.d, f.G, f.b, f.dimG, basis.data(), xZ, xN,
                                   &e.schritte, maxschritte);
        simplexarbeit_freigeben(&a);
    }
    else
        e.code = simplex_weiter(f.c, f.U, f.d, f.G, f.b, f.dimG, basis.data(),
                                dimbasis, xZ, xN, &e.schritte, maxschritte, von, bis);
    e.ausgabe = testing::internal::GetCapturedStdout();
    EXPECT_EQ(basis.back(), -99) << "write behind the basis";
    basis.pop_back();
    e.basis = basis;
    e.unberuehrt = basis == start;
    e.normalform = true;
    for (int j = 0; j < lp.n; j++) {
        if (!(xZ[j] == 7 && xN[j] == 9)) e.unberuehrt = false;
        if (!cln::plusp(xN[j]) || cln::gcd(xZ[j], xN[j]) != 1) e.normalform = false;
        e.x.push_back(xZ[j] / cl_RA(xN[j]));
    }
    clvektor_freigeben(xZ);
    clvektor_freigeben(xN);
    return e;
}

// Solves a square rational system by Gauss-Jordan; false when it is singular.
bool loese_rational(std::vector<std::vector<cl_RA>> A, std::vector<cl_RA> b,
                    std::vector<cl_RA>* x)
{
    const int n = (int)A.size();
    for (int k = 0; k < n; k++) {
        int p = k;
        while (p < n && cln::zerop(A[p][k])) p++;
        if (p == n) return false;
        std::swap(A[p], A[k]);
        std::swap(b[p], b[k]);
        for (int i = 0; i < n; i++) {
            if (i == k || cln::zerop(A[i][k])) continue;
            const cl_RA f = A[i][k] / A[k][k];
            for (int l = k; l < n; l++) A[i][l] = A[i][l] - f * A[k][l];
            b[i] = b[i] - f * b[k];
        }
    }
    x->assign(n, 0);
    for (int k = 0; k < n; k++) (*x)[k] = b[k] / A[k][k];
    return true;
}

// Integers enter rational arithmetic through long: CLN's inline constructor
// from int shifts negative values left, which the sanitizer build rejects.
cl_RA rational(long v) { return cl_RA(v); }

cl_RA zeilenwert(const std::vector<int>& zeile, const std::vector<cl_RA>& x)
{
    cl_RA s = 0;
    for (size_t j = 0; j < zeile.size(); j++) s = s + rational(zeile[j]) * x[j];
    return s;
}

cl_RA zielwert(const LP& lp, const std::vector<cl_RA>& x)
{
    return zeilenwert(lp.c, x);
}

// x >= 0, U x <= 0 and G x = b, row by row.
testing::AssertionResult zulaessig(const LP& lp, const std::vector<cl_RA>& x)
{
    for (int j = 0; j < lp.n; j++)
        if (cln::minusp(x[j])) return testing::AssertionFailure() << "x_" << j << " < 0";
    for (size_t k = 0; k < lp.U.size(); k++)
        if (cln::plusp(zeilenwert(lp.U[k], x)))
            return testing::AssertionFailure() << "row " << k << " of U violated";
    for (size_t e = 0; e < lp.G.size(); e++)
        if (zeilenwert(lp.G[e], x) != rational(lp.b[e]))
            return testing::AssertionFailure() << "equation " << e << " violated";
    return testing::AssertionSuccess();
}

// The vertex of a basis, computed independently: the basic structural columns
// solve the equations and the tight rows (rows whose slack is not basic).
testing::AssertionResult basisecke(const LP& lp, const std::vector<int32_t>& basis,
                                   std::vector<cl_RA>* x)
{
    std::vector<int> B1;
    std::vector<bool> schlupfBasis(lp.U.size(), false);
    for (int32_t v : basis) {
        if (v < lp.n)
            B1.push_back(v);
        else
            schlupfBasis[v - lp.n] = true;
    }
    std::vector<std::vector<cl_RA>> A;
    std::vector<cl_RA> rechts;
    for (size_t e = 0; e < lp.G.size(); e++) {
        A.emplace_back();
        for (int j : B1) A.back().push_back(rational(lp.G[e][j]));
        rechts.push_back(rational(lp.b[e]));
    }
    for (size_t k = 0; k < lp.U.size(); k++) {
        if (schlupfBasis[k]) continue;
        A.emplace_back();
        for (int j : B1) A.back().push_back(rational(lp.U[k][j]));
        rechts.push_back(0);
    }
    if (A.size() != B1.size())
        return testing::AssertionFailure() << "basis system not square";
    std::vector<cl_RA> xB;
    if (!loese_rational(A, rechts, &xB))
        return testing::AssertionFailure() << "basis system singular";
    x->assign(lp.n, 0);
    for (size_t l = 0; l < B1.size(); l++) (*x)[B1[l]] = xB[l];
    return testing::AssertionSuccess();
}

// Optimality certificate for a returned basis and vertex: the vertex is the
// basic solution and feasible; the dual values (y >= 0 on the tight rows, free
// on the equations) that make every basic structural column's reduced cost 0
// satisfy U^T y + G^T v >= c, and b.v equals c.x.
testing::AssertionResult optimal(const LP& lp, const std::vector<int32_t>& basis,
                                 const std::vector<cl_RA>& x)
{
    std::vector<cl_RA> xb;
    testing::AssertionResult ok = basisecke(lp, basis, &xb);
    if (!ok) return ok;
    if (xb != x) return testing::AssertionFailure() << "vertex is not the basic solution";
    ok = zulaessig(lp, x);
    if (!ok) return ok;

    std::vector<int> B1, eng;  // basic structural columns, tight rows
    std::vector<bool> schlupfBasis(lp.U.size(), false);
    for (int32_t v : basis) {
        if (v < lp.n)
            B1.push_back(v);
        else
            schlupfBasis[v - lp.n] = true;
    }
    for (size_t k = 0; k < lp.U.size(); k++)
        if (!schlupfBasis[k]) eng.push_back((int)k);
    const size_t E = lp.G.size();
    std::vector<std::vector<cl_RA>> A;
    std::vector<cl_RA> rechts;
    for (int j : B1) {
        A.emplace_back();
        for (int k : eng) A.back().push_back(rational(lp.U[k][j]));
        for (size_t e = 0; e < E; e++) A.back().push_back(rational(lp.G[e][j]));
        rechts.push_back(rational(lp.c[j]));
    }
    std::vector<cl_RA> w;
    if (!loese_rational(A, rechts, &w))
        return testing::AssertionFailure() << "dual system singular";
    for (size_t i = 0; i < eng.size(); i++)
        if (cln::minusp(w[i]))
            return testing::AssertionFailure() << "dual value of row " << eng[i] << " < 0";
    for (int j = 0; j < lp.n; j++) {
        cl_RA z = 0;
        for (size_t i = 0; i < eng.size(); i++) z = z + w[i] * rational(lp.U[eng[i]][j]);
        for (size_t e = 0; e < E; e++) z = z + w[eng.size() + e] * rational(lp.G[e][j]);
        if (z < rational(lp.c[j]))
            return testing::AssertionFailure() << "dual constraint of column " << j
                                               << " violated";
    }
    cl_RA dualwert = 0;
    for (size_t e = 0; e < E; e++) dualwert = dualwert + w[eng.size() + e] * rational(lp.b[e]);
    if (dualwert != zielwert(lp, x))
        return testing::AssertionFailure() << "dual value differs from primal value";
    return testing::AssertionSuccess();
}

// A ray r >= 0 with U r <= 0, G r = 0 and c.r > 0: the objective is unbounded
// on a non-empty feasible set.
testing::AssertionResult strahl(const LP& lp, const std::vector<int>& r)
{
    std::vector<cl_RA> x;
    for (int v : r) x.push_back(rational(v));
    for (int j = 0; j < lp.n; j++)
        if (r[j] < 0) return testing::AssertionFailure() << "ray not >= 0";
    for (size_t k = 0; k < lp.U.size(); k++)
        if (cln::plusp(zeilenwert(lp.U[k], x))) return testing::AssertionFailure() << "U r > 0";
    for (size_t e = 0; e < lp.G.size(); e++)
        if (!cln::zerop(zeilenwert(lp.G[e], x))) return testing::AssertionFailure() << "G r != 0";
    if (!cln::plusp(zielwert(lp, x))) return testing::AssertionFailure() << "c.r <= 0";
    return testing::AssertionSuccess();
}

// The progress output of s exchanges and the closing line.
std::string fortschritt(int s)
{
    std::string t;
    for (int k = 1; k <= s; k++) {
        t += ".";
        if (k % 50 == 0) t += std::to_string(k) + "\n";
    }
    return t;
}

cl_RA bruch(long z, long n) { return cl_RA(z) / n; }

std::vector<cl_RA> vektor(std::initializer_list<cl_RA> w) { return w; }

// x0 <= x1 <= 2 x2, x0 + x1 + x2 = 3; the start vertex (0, 0, 3) is
// degenerate (row 0 holds with equality while its slack is basic).
const LP kette = {3, {{1, -1, 0}, {0, 1, -2}}, {{1, 1, 1}}, {3}, {1, 0, 0}};

LP mitZiel(LP lp, std::vector<int> c)
{
    lp.c = c;
    return lp;
}

struct PrimalFall {
    const char* name;
    LP lp;
    std::vector<int32_t> start;
    int code;
    cl_RA wert;                 // optimum (code 0)
    std::vector<cl_RA> x;       // expected vertex (code 0), empty: not unique
    std::vector<int> strahl;    // unbounded ray (code 1)
};

// Optima, an unbounded program (after one exchange), degenerate exchanges of
// ratio 0, and programs without inequality rows.
TEST(Simplex, ProgrammeMitZertifikat)
{
    const PrimalFall faelle[] = {
        // maximise x0: x0 = x1 = 2 x2 with 5 x2 = 3; first exchange has ratio 0
        {"kette max x0", kette, {2, 3, 4}, 0, bruch(6, 5),
         vektor({bruch(6, 5), bruch(6, 5), bruch(3, 5)}), {}},
        {"kette min x2", mitZiel(kette, {0, 0, -1}), {2, 3, 4}, 0, bruch(-3, 5),
         vektor({bruch(6, 5), bruch(6, 5), bruch(3, 5)}), {}},
        {"kette max x1 - x0", mitZiel(kette, {-1, 1, 0}), {2, 3, 4}, 0, 2,
         vektor({0, 2, 1}), {}},
        // x0 - x1 = 1, x2 <= x0: x2 rises with x0 = 1 + x1 without end
        {"unbeschraenkt", {3, {{-1, 0, 1}}, {{1, -1, 0}}, {1}, {0, 0, 1}}, {0, 3}, 1, 0,
         {}, {1, 1, 1}},
        // no inequality rows at all
        {"nur Gleichungen", {3, {}, {{1, 1, 1}, {0, 1, -1}}, {4, 0}, {1, 3, 0}}, {0, 1}, 0,
         6, vektor({0, 2, 2}), {}},
        // homogeneous cone with the equation 2 w1 + 2 w2 = 5 (m = 5 shape)
        {"m=5 max w1", {2, {{-2, 1}, {1, -2}}, {{2, 2}}, {5}, {1, 0}}, {0, 1, 3}, 0,
         bruch(5, 3), vektor({bruch(5, 3), bruch(5, 6)}), {}},
        {"m=5 min w1", {2, {{-2, 1}, {1, -2}}, {{2, 2}}, {5}, {-1, 0}}, {0, 1, 2}, 0,
         bruch(-5, 6), vektor({bruch(5, 6), bruch(5, 3)}), {}},
    };
    for (const PrimalFall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<cl_RA> x0;
        ASSERT_TRUE(basisecke(f.lp, f.start, &x0));
        ASSERT_TRUE(zulaessig(f.lp, x0)) << "start basis must be primal feasible";
        const Ergebnis e = rechne(f.lp, f.start, PRIMAL);
        ASSERT_EQ(e.code, f.code);
        EXPECT_EQ(e.ausgabe, fortschritt(e.schritte) + std::to_string(e.schritte) + "\n");
        if (f.code == 0) {
            EXPECT_TRUE(e.normalform);
            EXPECT_TRUE(optimal(f.lp, e.basis, e.x));
            EXPECT_EQ(zielwert(f.lp, e.x), f.wert);
            if (!f.x.empty()) {
                EXPECT_EQ(e.x, f.x);
            }
        } else {
            EXPECT_TRUE(strahl(f.lp, f.strahl));
            EXPECT_TRUE(e.unberuehrt);
        }
    }
}

TEST(Simplex, UnbeschraenktNachEinemAustausch)
{
    const LP lp = {3, {{-1, 0, 1}}, {{1, -1, 0}}, {1}, {0, 0, 1}};
    const Ergebnis e = rechne(lp, {0, 3}, PRIMAL);
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.schritte, 1);
    EXPECT_EQ(e.ausgabe, ".1\n");
    EXPECT_TRUE(e.unberuehrt);
}

// A classic program on which the largest-gain rule cycles through degenerate
// bases (scaled to integers; x8 is the slack of x6 <= 1): both slacks start
// basic at 0, so the first exchanges have ratio 0. The smallest-number rules
// leave the degenerate vertex and end at the optimum 5 in (x4, x6) = (1, 1).
TEST(Simplex, EntartetOhneKreisen)
{
    const LP lp = {5,
                   {{1, -32, -4, 36, 0}, {2, -48, -2, 12, 0}},
                   {{0, 0, 1, 0, 1}},
                   {1},
                   {3, -80, 2, -24, 0}};
    const Ergebnis e = rechne(lp, {4, 5, 6}, PRIMAL);
    ASSERT_EQ(e.code, 0);
    EXPECT_TRUE(optimal(lp, e.basis, e.x));
    EXPECT_EQ(zielwert(lp, e.x), 5);
    EXPECT_EQ(e.x, vektor({1, 0, 1, 0, 0}));
}

TEST(Simplex, Schrittgrenze)
{
    // one exchange allowed: the dot, the closing line with the count, nothing
    // written back
    Ergebnis e = rechne(kette, {2, 3, 4}, PRIMAL, 1);
    EXPECT_EQ(e.code, 2);
    EXPECT_EQ(e.schritte, 1);
    EXPECT_EQ(e.ausgabe, ".1 - Abbruch.\n");
    EXPECT_TRUE(e.unberuehrt);
    // no exchange allowed: no iteration at all
    e = rechne(kette, {2, 3, 4}, PRIMAL, 0);
    EXPECT_EQ(e.code, 2);
    EXPECT_EQ(e.schritte, 0);
    EXPECT_EQ(e.ausgabe, "0 - Abbruch.\n");
    EXPECT_TRUE(e.unberuehrt);
    // a limit that is not reached changes nothing
    const Ergebnis frei = rechne(kette, {2, 3, 4}, PRIMAL);
    e = rechne(kette, {2, 3, 4}, PRIMAL, frei.schritte + 1);
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.basis, frei.basis);
    // the limit equal to the exchanges needed stops before the last pricing
    e = rechne(kette, {2, 3, 4}, PRIMAL, frei.schritte);
    EXPECT_EQ(e.code, 2);
    EXPECT_TRUE(e.unberuehrt);
}

TEST(Simplex, OptimaleStartbasisWirdUmgeordnet)
{
    // (0, 0, 3) minimises x0; the basis comes back structural columns first
    const Ergebnis e = rechne(mitZiel(kette, {-1, 0, 0}), {4, 2, 3}, PRIMAL);
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.schritte, 0);
    EXPECT_EQ(e.ausgabe, "0\n");
    EXPECT_EQ(e.basis, (std::vector<int32_t>{2, 4, 3}));
    EXPECT_EQ(e.x, vektor({0, 0, 3}));
}

// A start basis that is not a valid basis would overrun the work lists; it
// stops the program with an assertion naming the routine.
TEST(SimplexDeathTest, UngueltigeStartbasis)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(rechne(kette, {2, 3, 3}, PRIMAL), "simplex.cc:[0-9]+: failed assertion");
    EXPECT_DEATH(rechne(kette, {2, 3}, DUAL), "dualersimplex.cc:[0-9]+: failed assertion");
    EXPECT_DEATH(rechne(kette, {2, 3, 5}, WEITER, 10, 0, 1),
                 "simplex_weiter.cc:[0-9]+: failed assertion");
}

// Tie rules, each on a program where the other choice would end elsewhere.
TEST(Simplex, Auswahlregeln)
{
    {
        SCOPED_TRACE("structural column before slack, even with smaller gain");
        // x1 <= x0, x0 + x1 + x2 = 1, max 2 x0 - x1 from (0, 0, 1): x1 (gain 1)
        // and the slack of row 0 (gain 2) improve; x1 enters, so two exchanges
        // are needed where the slack would have needed one.
        const LP lp = {3, {{-1, 1, 0}}, {{1, 1, 1}}, {1}, {2, -1, 0}};
        const Ergebnis e = rechne(lp, {2, 0}, PRIMAL);
        ASSERT_EQ(e.code, 0);
        EXPECT_EQ(e.schritte, 2);
        EXPECT_EQ(e.ausgabe, "..2\n");
        EXPECT_EQ(e.basis, (std::vector<int32_t>{0, 3}));
        EXPECT_TRUE(optimal(lp, e.basis, e.x));
    }
    {
        SCOPED_TRACE("smaller column number enters, not the larger gain");
        const LP lp = {3, {}, {{1, 1, 1}}, {1}, {0, 1, 2}};
        const Ergebnis e = rechne(lp, {0}, PRIMAL);
        ASSERT_EQ(e.code, 0);
        EXPECT_EQ(e.schritte, 2);
        EXPECT_EQ(e.basis, (std::vector<int32_t>{2}));
        EXPECT_EQ(e.x, vektor({0, 0, 1}));
    }
    {
        SCOPED_TRACE("equal ratios: the smaller column number leaves");
        // x0 + x1 = 1, x0 + x2 = 1 from basis (2, 1): x0 enters, x1 and x2 tie
        const LP lp = {3, {}, {{1, 1, 0}, {1, 0, 1}}, {1, 1}, {1, 0, 0}};
        const Ergebnis e = rechne(lp, {2, 1}, PRIMAL);
        ASSERT_EQ(e.code, 0);
        EXPECT_EQ(e.schritte, 1);
        EXPECT_EQ(e.basis, (std::vector<int32_t>{2, 0}));
        EXPECT_EQ(e.x, vektor({1, 0, 0}));
        EXPECT_TRUE(optimal(lp, e.basis, e.x));
    }
    {
        SCOPED_TRACE("equal ratios in B1 and B2: the structural column leaves");
        // -x1 <= 0, x0 + x1 = 1 from (0, 1): x1 and the slack both reach 0
        const LP lp = {2, {{0, -1}}, {{1, 1}}, {1}, {1, 0}};
        const Ergebnis e = rechne(lp, {1, 2}, PRIMAL);
        ASSERT_EQ(e.code, 0);
        EXPECT_EQ(e.schritte, 1);
        EXPECT_EQ(e.basis, (std::vector<int32_t>{0, 2}));
        EXPECT_TRUE(optimal(lp, e.basis, e.x));
    }
}

// x0 <= x1, x0 <= x2, x0 + x1 + x2 = 3, started from x0 = 3 with both slacks
// basic and negative.
LP zwei_negative(std::vector<int> c)
{
    return {3, {{1, -1, 0}, {1, 0, -1}}, {{1, 1, 1}}, {3}, c};
}

TEST(DualerSimplex, VonDualZulaessigerBasisZurEcke)
{
    struct Fall {
        const char* name;
        LP lp;
        std::vector<int32_t> start;
        int32_t schritte;
        std::vector<int32_t> basis;
        std::vector<cl_RA> x;
    };
    const Fall faelle[] = {
        // one exchange: x2 (ratio 0) beats x1 (ratio 1/2)
        {"eine Zeile negativ", {3, {{1, -1, 0}, {0, 1, -1}}, {{1, 1, 1}}, {3}, {0, -1, 0}},
         {0, 3, 4}, 1, {0, 2, 4}, vektor({0, 0, 3})},
        // the slack of row 0 (column 3) leaves first although B2 lists row 1
        // first; leaving row 1 first would end with the basis (0, 2, 1)
        {"kleinste Spalte verlaesst", zwei_negative({0, -1, -1}), {0, 4, 3}, 2, {0, 1, 2},
         vektor({1, 1, 1})},
        // second exchange: x2 and the slack of row 0 have the ratio 1; x2 enters
        {"N1 vor N2 bei gleichem Quotienten", zwei_negative({0, -1, -2}), {0, 4, 3}, 2,
         {0, 1, 2}, vektor({1, 1, 1})},
        // second exchange: the slack of row 0 (ratio 1) beats x2 (ratio 5/3)
        {"N2 mit kleinerem Quotienten", zwei_negative({0, -1, -3}), {0, 4, 3}, 2,
         {0, 1, 3}, vektor({0, 3, 0})},
        // second exchange: the leaving row is (1/3, 2/3) on the equation and
        // row 0, and the slack of row 0 (ratio 1) beats x2 (ratio 7/4)
        {"N2 nach der Gleichung", {3, {{1, -1, 0}, {1, 0, -1}}, {{1, 2, 1}}, {3}, {0, -2, -3}},
         {0, 4, 3}, 2, {0, 1, 3}, vektor({0, bruch(3, 2), 0})},
        // first exchange: x1 and x2 have the ratio 1; x1 enters
        {"gleicher Quotient in N1", zwei_negative({0, -2, -1}), {0, 4, 3}, 2, {0, 1, 2},
         vektor({1, 1, 1})},
        // already primal feasible: no exchange, structural columns first
        {"schon zulaessig", {3, {{1, -1, 0}, {0, 1, -1}}, {{1, 1, 1}}, {3}, {0, 0, 1}},
         {3, 4, 2}, 0, {2, 3, 4}, vektor({0, 0, 3})},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Ergebnis e = rechne(f.lp, f.start, DUAL);
        ASSERT_EQ(e.code, 0);
        EXPECT_EQ(e.schritte, f.schritte);
        EXPECT_EQ(e.ausgabe, fortschritt(f.schritte) + std::to_string(f.schritte) + "\n");
        EXPECT_EQ(e.basis, f.basis);
        EXPECT_EQ(e.x, f.x);
        EXPECT_TRUE(e.normalform);
        // a dual feasible start ends primal and dual feasible: optimal for c
        EXPECT_TRUE(optimal(f.lp, e.basis, e.x));
    }
}

TEST(DualerSimplex, UnzulaessigeNebenbedingungen)
{
    // x0 <= 0, x1 <= 0, x0 + x1 = 2 has no feasible point; one exchange, then
    // the negative slack of row 1 has no entering column.
    const LP lp = {2, {{1, 0}, {0, 1}}, {{1, 1}}, {2}, {0, -1}};
    const Ergebnis e = rechne(lp, {0, 2, 3}, DUAL);
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.schritte, 1);
    EXPECT_EQ(e.ausgabe, ".1\n");
    EXPECT_TRUE(e.unberuehrt);
}

// x0 + x1 <= 0 and x0 + x1 = -2 from the basis (x0, x1): its basis system
// [1 1; 1 1] is singular, so the iteration decides from the tableau of the
// elimination as it stands: x0 = -2 leaves, the slack's column has no
// negative entry in its row, and the constraints (x >= 0) have no feasible
// point indeed.
TEST(DualerSimplex, SingulaeresBasissystem)
{
    const LP lp = {2, {{1, 1}}, {{1, 1}}, {-2}, {0, -1}};
    const Ergebnis e = rechne(lp, {0, 1}, DUAL);
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.schritte, 0);
    EXPECT_EQ(e.ausgabe, "0\n");
    EXPECT_TRUE(e.unberuehrt);
}

// G x = 0 with zero column sums in x0 and x1 (3 equations, artificial columns
// 3, 4, 5, objective -1 on them): the auxiliary optimum 0 is reached at once
// with every artificial column basic at 0. x0 and x1 price to 0 and can
// replace two of them; the third cannot leave (no zero-priced column has a
// positive entry in its row), so the result is 3.
TEST(SimplexWeiter, BereichAusDerBasisTauschen)
{
    const LP lp = {6,
                   {},
                   {{1, 0, -1, 1, 0, 0}, {-1, 1, 0, 0, 1, 0}, {0, -1, 0, 0, 0, 1}},
                   {0, 0, 0},
                   {0, 0, 0, -1, -1, -1}};
    const Ergebnis e = rechne(lp, {3, 4, 5}, WEITER, 50000, 3, 6);
    EXPECT_EQ(e.code, 3);
    EXPECT_EQ(e.schritte, 2);
    EXPECT_EQ(e.basis, (std::vector<int32_t>{0, 1, 5}));
    EXPECT_EQ(e.x, vektor({0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(optimal(lp, e.basis, e.x));
    EXPECT_EQ(e.ausgabe,
              "0\n"
              "\n3 stoerrende Spaltenindizes muessen noch beseitigt werden:\n"
              "versuche 1. Spalte...\n"
              "Es wurden 2 moegliche Pivotspalten gefunden.\n"
              "suche in 0-ter gefundener Pivotspalte..."
              "Basis 3 -> Nicht-Basis\tNicht-Basis 0 -> Basis\n"
              "... Basisaustauschschritt war erfolgreich.\n"
              "versuche 2. Spalte...\n"
              "Es wurden 1 moegliche Pivotspalten gefunden.\n"
              "suche in 0-ter gefundener Pivotspalte..."
              "Basis 4 -> Nicht-Basis\tNicht-Basis 1 -> Basis\n"
              "... Basisaustauschschritt war erfolgreich.\n"
              "versuche 3. Spalte...\n"
              "... keine Pivotspalte gefunden, nichts geht.\n"
              "\n1 stoerrende Spaltenindizes bleiben uebrig\n");
}

// x0 <= x1 + x2, x0 + x1 + x2 = 2, objective 0, range {x0}, started from
// x0 = x2 = 1 with row 0 tight. Both x1 and the slack of row 0 price to 0; x1
// has no positive entry in the row of x0, the slack has, and enters in place
// of x0, whose B1 place x2 takes. The vertex written back belongs to the new
// basis: x2 = 2.
TEST(SimplexWeiter, SchlupfspalteErsetztBereichsspalte)
{
    const LP lp = {3, {{1, -1, -1}}, {{1, 1, 1}}, {2}, {0, 0, 0}};
    const Ergebnis e = rechne(lp, {0, 2}, WEITER, 50000, 0, 1);
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.schritte, 1);
    EXPECT_EQ(e.basis, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(e.x, vektor({0, 0, 2}));
    EXPECT_TRUE(optimal(lp, e.basis, e.x));
    EXPECT_EQ(e.ausgabe,
              "0\n"
              "\n1 stoerrende Spaltenindizes muessen noch beseitigt werden:\n"
              "versuche 1. Spalte...\n"
              "Es wurden 2 moegliche Pivotspalten gefunden.\n"
              "suche in 0-ter gefundener Pivotspalte..."
              "in 0-ter gefundener Pivotspalte erfolglos nach Pivotzeile gesucht.\n"
              "suche in 1-ter gefundener Pivotspalte..."
              "Basis 0 -> Nicht-Basis\tNicht-Basis 3 -> Basis\n"
              "... Basisaustauschschritt war erfolgreich.\n");
}

TEST(SimplexWeiter, OhneBasisspalteImBereichWieSimplex)
{
    const Ergebnis s = rechne(kette, {2, 3, 4}, PRIMAL);
    // the range holds only columns that end up non-basic
    const Ergebnis w = rechne(kette, {2, 3, 4}, WEITER, 50000, 3, 4);
    EXPECT_EQ(w.code, 0);
    EXPECT_EQ(w.ausgabe, s.ausgabe);
    EXPECT_EQ(w.basis, s.basis);
    EXPECT_EQ(w.x, s.x);
    // stage one stopped: no clearing output, nothing written
    const Ergebnis g = rechne(kette, {2, 3, 4}, WEITER, 1, 0, 5);
    EXPECT_EQ(g.code, 2);
    EXPECT_EQ(g.ausgabe, ".1 - Abbruch.\n");
    EXPECT_TRUE(g.unberuehrt);
    const LP lp = {3, {{-1, 0, 1}}, {{1, -1, 0}}, {1}, {0, 0, 1}};
    const Ergebnis u = rechne(lp, {0, 3}, WEITER, 50000, 0, 3);
    EXPECT_EQ(u.code, 1);
    EXPECT_EQ(u.ausgabe, ".1\n");
    EXPECT_TRUE(u.unberuehrt);
}

// The systems of a real m, built here from their definition: the residue
// r(x) = min(x, m - x); rows w_r(i+j) <= w_i + w_j and w_(j-i) <= w_i + w_j;
// egalitarian equations: the weights of the non-zero elements of each
// subgroup of order t sum to t; fully egalitarian: the subgroup of each prime
// p and each of its cosets sum to p. Dependent equations are dropped.
LP system_von(int m, bool voll)
{
    const int n = m / 2, K = (m - 1) / 2;
    auto r = [m](int x) { x %= m; return x < m - x ? x : m - x; };
    LP lp;
    lp.n = n;
    for (int i = 1; i <= K; i++)
        for (int j = i; j <= n; j++) {
            if (r(i + j) == i || r(i + j) == j) continue;
            std::vector<int> z(n, 0);
            z[i - 1] -= 1;
            z[j - 1] -= 1;
            z[r(i + j) - 1] += 1;
            lp.U.push_back(z);
        }
    for (int i = 1; i <= K - 1; i++)
        for (int j = i + 1; j <= K; j++) {
            if (j == 2 * i) continue;
            std::vector<int> z(n, 0);
            z[i - 1] -= 1;
            z[j - 1] -= 1;
            z[j - i - 1] += 1;
            lp.U.push_back(z);
        }
    std::vector<std::vector<int>> G;
    std::vector<int> b;
    for (int t = 2; t <= m; t++) {
        if (m % t) continue;
        bool prim = true;
        for (int q = 2; q * q <= t; q++) prim = prim && t % q;
        if (voll && !prim) continue;
        const int q = m / t;
        for (int l = 0; l < (voll ? q : 1); l++) {
            std::vector<int> z(n, 0);
            for (int k = 0; k < t; k++) {
                const int x = (l + k * q) % m;
                if (x != 0) z[r(x) - 1] += 1;
            }
            G.push_back(z);
            b.push_back(t);
        }
    }
    // keep an equation when it is independent of those kept before
    std::vector<std::vector<cl_RA>> behalten;
    for (size_t e = 0; e < G.size(); e++) {
        std::vector<cl_RA> zeile;
        for (int v : G[e]) zeile.push_back(rational(v));
        zeile.push_back(rational(b[e]));
        for (const auto& k : behalten) {
            size_t p = 0;
            while (cln::zerop(k[p])) p++;
            if (cln::zerop(zeile[p])) continue;
            const cl_RA f = zeile[p] / k[p];
            for (size_t l = 0; l < zeile.size(); l++) zeile[l] = zeile[l] - f * k[l];
        }
        bool null = true;
        for (const cl_RA& v : zeile) null = null && cln::zerop(v);
        if (null) continue;
        // keep the reduced rows in echelon order for the next test
        behalten.push_back(zeile);
        std::sort(behalten.begin(), behalten.end(), [](const auto& u, const auto& v) {
            size_t p = 0, q = 0;
            while (cln::zerop(u[p])) p++;
            while (cln::zerop(v[q])) q++;
            return p < q;
        });
        lp.G.push_back(G[e]);
        lp.b.push_back(b[e]);
    }
    lp.c.assign(n, 0);
    return lp;
}

// The auxiliary problem: one artificial column per equation, objective -1 on
// them, start basis of the artificial columns and all slacks.
LP hilfsproblem(const LP& lp)
{
    const int n = lp.n, g = (int)lp.G.size();
    LP h;
    h.n = n + g;
    for (const auto& z : lp.U) {
        h.U.push_back(z);
        h.U.back().resize(n + g, 0);
    }
    for (int e = 0; e < g; e++) {
        h.G.push_back(lp.G[e]);
        h.G.back().resize(n + g, 0);
        h.G.back()[n + e] = 1;
    }
    h.b = lp.b;
    h.c.assign(n + g, 0);
    for (int e = 0; e < g; e++) h.c[n + e] = -1;
    return h;
}

// A start vertex from the auxiliary problem (simplex_weiter clears the
// artificial columns), its basis in the columns of lp; empty after a failure.
std::vector<int32_t> startecke(const LP& lp)
{
    const int n = lp.n, g = (int)lp.G.size(), Z = (int)lp.U.size();
    const LP h = hilfsproblem(lp);
    std::vector<int32_t> startH;
    for (int i = 0; i < g + Z; i++) startH.push_back(n + i);
    const Ergebnis eh = rechne(h, startH, WEITER, 50000, n, n + g);
    std::vector<int32_t> start;
    EXPECT_EQ(eh.code, 0) << eh.ausgabe;
    EXPECT_TRUE(optimal(h, eh.basis, eh.x));
    EXPECT_EQ(zielwert(h, eh.x), 0);
    for (int32_t v : eh.basis) {
        EXPECT_FALSE(v >= n && v < n + g) << "artificial column left in the basis";
        start.push_back(v < n ? v : v - g);
    }
    std::vector<cl_RA> x0;
    EXPECT_TRUE(basisecke(lp, start, &x0));
    EXPECT_TRUE(zulaessig(lp, x0));
    if (testing::Test::HasFailure()) start.clear();
    return start;
}

// For real m: a start vertex from the auxiliary problem, then the minimum and the maximum of every
// weight from it, each certified. The egalitarian minimum of one weight is
// reached a second way, by the dual simplex from a basis of independent
// columns of G and all slacks, and must give the same value.
TEST(SimplexEchtesM, StarteckeUndAlleRichtungen)
{
    for (int m : {5, 7, 8, 10, 11, 14, 16}) {
        for (bool voll : {false, true}) {
            SCOPED_TRACE("m = " + std::to_string(m) + (voll ? " voll" : " egalitaer"));
            LP lp = system_von(m, voll);
            const int n = lp.n, g = (int)lp.G.size(), Z = (int)lp.U.size();
            const std::vector<int32_t> start = startecke(lp);
            ASSERT_FALSE(start.empty());

            std::vector<cl_RA> minimum(n);
            for (int richtung = 0; richtung < n; richtung++)
                for (int sinn : {-1, 1}) {
                    lp.c.assign(n, 0);
                    lp.c[richtung] = sinn;
                    const Ergebnis e = rechne(lp, start, PRIMAL);
                    ASSERT_EQ(e.code, 0) << "richtung " << richtung << " sinn " << sinn;
                    EXPECT_TRUE(e.normalform);
                    EXPECT_TRUE(optimal(lp, e.basis, e.x))
                        << "richtung " << richtung << " sinn " << sinn;
                    EXPECT_EQ(e.ausgabe,
                              fortschritt(e.schritte) + std::to_string(e.schritte) + "\n");
                    if (sinn < 0) minimum[richtung] = e.x[richtung];
                }

            if (voll) continue;
            // independent columns of G in ascending order, then every slack
            std::vector<int32_t> basis;
            std::vector<std::vector<cl_RA>> spalten;
            for (int j = 0; j < n && (int)basis.size() < g; j++) {
                std::vector<cl_RA> s;
                for (int e = 0; e < g; e++) s.push_back(rational(lp.G[e][j]));
                auto probe = spalten;
                probe.push_back(s);
                std::vector<std::vector<cl_RA>> quadrat;
                // independent when the Gram matrix of the chosen columns is regular
                for (const auto& u : probe) {
                    quadrat.emplace_back();
                    for (const auto& v : probe) {
                        cl_RA p = 0;
                        for (int e = 0; e < g; e++) p = p + u[e] * v[e];
                        quadrat.back().push_back(p);
                    }
                }
                std::vector<cl_RA> egal;
                if (!loese_rational(quadrat, std::vector<cl_RA>(probe.size(), 0), &egal))
                    continue;
                spalten = probe;
                basis.push_back(j);
            }
            ASSERT_EQ((int)basis.size(), g);
            int s = 0;
            while (std::find(basis.begin(), basis.end(), s) != basis.end()) s++;
            for (int k = 0; k < Z; k++) basis.push_back(n + k);
            lp.c.assign(n, 0);
            lp.c[s] = -1;
            const Ergebnis ed = rechne(lp, basis, DUAL);
            ASSERT_EQ(ed.code, 0);
            EXPECT_TRUE(optimal(lp, ed.basis, ed.x));
            EXPECT_EQ(ed.x[s], minimum[s]);
            EXPECT_EQ(ed.ausgabe, fortschritt(ed.schritte) + std::to_string(ed.schritte) + "\n");
        }
    }
}

// A run of several hundred exchanges: a dot per exchange, the count after
// every 50th, the closing count.
// The same run stopped at 50 exchanges ends with the count line and the
// closing line of the limit.
// Iterations from a kept inverse whose values lie at the edge of the machine
// range (A and D times one large factor: the same inverse), so that its sums
// leave the range: each is then computed another way, to the same values, so
// the same choices, steps and vertex as from the inverse as set up.
TEST(SimplexEchtesM, InverseAmRandDesBereichs)
{
    for (int m : {11, 16, 20}) {
        SCOPED_TRACE("m = " + std::to_string(m));
        LP lp = system_von(m, false);
        const std::vector<int32_t> start = startecke(lp);
        ASSERT_FALSE(start.empty());
        for (int art = 0; art < 3; art++) {
            lp.c.assign(lp.n, 0);
            for (int j = 0; j < lp.n; j++) lp.c[j] = art == 0 ? 1 : (j * (3 + art)) % 7 - 3;
            const Ergebnis e = rechne(lp, start, PRIMAL);
            const Ergebnis gross = rechne(lp, start, PRIMAL_GROSS);
            ASSERT_EQ(e.code, 0);
            EXPECT_TRUE(optimal(lp, e.basis, e.x));
            EXPECT_EQ(gross.code, e.code) << "art " << art;
            EXPECT_EQ(gross.schritte, e.schritte) << "art " << art;
            EXPECT_EQ(gross.basis, e.basis) << "art " << art;
            EXPECT_EQ(gross.x, e.x) << "art " << art;
            EXPECT_EQ(gross.ausgabe, e.ausgabe) << "art " << art;
        }
    }
}

TEST(SimplexEchtesM, FortschrittUeberFuenfzigAustausche)
{
    const LP lp = system_von(40, false);
    const int n = lp.n, g = (int)lp.G.size(), Z = (int)lp.U.size();
    const LP h = hilfsproblem(lp);
    std::vector<int32_t> startH;
    for (int i = 0; i < g + Z; i++) startH.push_back(n + i);
    const Ergebnis e = rechne(h, startH, WEITER, 50000, n, n + g);
    ASSERT_EQ(e.code, 0);
    EXPECT_TRUE(optimal(h, e.basis, e.x));
    EXPECT_EQ(zielwert(h, e.x), 0);
    // no artificial column stays basic here, so no clearing stage follows
    ASSERT_GT(e.schritte, 100);
    EXPECT_EQ(e.ausgabe, fortschritt(e.schritte) + std::to_string(e.schritte) + "\n");

    const Ergebnis halt = rechne(h, startH, WEITER, 50, n, n + g);
    EXPECT_EQ(halt.code, 2);
    EXPECT_EQ(halt.ausgabe, std::string(50, '.') + "50\n50 - Abbruch.\n");
    EXPECT_TRUE(halt.unberuehrt);
}

}  // namespace
