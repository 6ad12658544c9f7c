// Exact Gaussian elimination: worked systems (including the pivot choices that
// decide the result of singular systems) and random sparse systems checked by
// multiplying the solution back in exact rational arithmetic.
#include "linalg/linalg_intern.h"
#include "simplex/simplex_intern.h"

#include <gtest/gtest.h>

#include <cln/rational.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using cln::cl_RA;

struct Bruchsystem {
    dimension d;
    cl_I **AZ, **AN;
    cl_I *bZ, *bN, *xZ, *xN;

    // Entries given as fractions in normal form (numerator, denominator).
    Bruchsystem(const std::vector<std::vector<std::pair<long, long>>>& A,
                const std::vector<std::pair<long, long>>& b)
    {
        d = {(int32_t)A.size(), A.empty() ? 0 : (int32_t)A[0].size()};
        AZ = clmatrix_anlegen(d);
        AN = clmatrix_anlegen(d);
        bZ = clvektor_anlegen(d.zeilen);
        bN = clvektor_anlegen(d.zeilen);
        xZ = clvektor_anlegen(d.spalten);
        xN = clvektor_anlegen(d.spalten);
        for (int i = 0; i < d.zeilen; i++) {
            for (int k = 0; k < d.spalten; k++) {
                AZ[i][k] = A[i][k].first;
                AN[i][k] = A[i][k].second;
            }
            bZ[i] = b[i].first;
            bN[i] = b[i].second;
        }
    }
    ~Bruchsystem()
    {
        clmatrix_freigeben(AZ);
        clmatrix_freigeben(AN);
        clvektor_freigeben(bZ);
        clvektor_freigeben(bN);
        clvektor_freigeben(xZ);
        clvektor_freigeben(xN);
    }
    void loese() { loeselinearesgleichungssystem(AZ, AN, d, bZ, bN, xZ, xN); }
};

std::vector<std::vector<std::pair<long, long>>> ganz(
    const std::vector<std::vector<long>>& A)
{
    std::vector<std::vector<std::pair<long, long>>> r;
    for (const auto& z : A) {
        r.emplace_back();
        for (long v : z) r.back().push_back({v, 1});
    }
    return r;
}

std::vector<std::pair<long, long>> ganz(const std::vector<long>& b)
{
    std::vector<std::pair<long, long>> r;
    for (long v : b) r.push_back({v, 1});
    return r;
}

struct Fall {
    std::vector<std::vector<long>> A;
    std::vector<long> b;
    std::vector<std::pair<long, long>> x;
};

// Worked systems: regular ones, a row exchange, the sparsest-column choice,
// and singular or inconsistent ones whose result follows from the pivot rules
// (0 for components without pivot, contradictory rows unused).
TEST(Loese, BeispielSysteme)
{
    const Fall faelle[] = {
        {{{2, 1}, {1, 1}}, {3, 2}, {{1, 1}, {1, 1}}},
        {{{0, 1}, {1, 0}}, {5, 7}, {{7, 1}, {5, 1}}},
        {{{1, 1, 1}, {1, 0, 0}, {0, 1, 0}}, {6, 1, 2}, {{1, 1}, {2, 1}, {3, 1}}},
        {{{1, 1}, {1, 1}}, {1, 2}, {{1, 1}, {0, 1}}},
        {{{1, 2}, {2, 4}}, {3, 6}, {{3, 1}, {0, 1}}},
        {{{3, 0}, {0, 0}}, {1, 1}, {{1, 3}, {0, 1}}},
        {{{1, 1, 1}}, {3}, {{3, 1}, {0, 1}, {0, 1}}},
        {{{0, 2, 1}}, {4}, {{0, 1}, {2, 1}, {0, 1}}},
        {{{-4}}, {6}, {{-3, 2}}},
        {{{0, 0}, {0, 0}}, {1, 1}, {{0, 1}, {0, 1}}},
        // Negative pivots: the quotient must come back with a positive
        // denominator.
        {{{0, -3, 0}, {-2, 0, 1}, {0, 1, -5}}, {1, 0, 2}, {{-7, 30}, {-1, 3}, {-7, 15}}},
    };
    for (const Fall& f : faelle) {
        Bruchsystem s(ganz(f.A), ganz(f.b));
        s.loese();
        for (int k = 0; k < s.d.spalten; k++) {
            EXPECT_EQ(s.xZ[k], f.x[k].first) << "Komponente " << k;
            EXPECT_EQ(s.xN[k], f.x[k].second) << "Komponente " << k;
        }
    }
}

TEST(Loese, LeeresSystem)
{
    Bruchsystem s({}, {});
    s.loese();  // nothing to solve, nothing to touch
}

TEST(Loese, BruechigeEintraege)
{
    // (1/2) x + (2/3) y = 1, (-1/4) x + y = 1/6, checked by substitution.
    Bruchsystem s({{{1, 2}, {2, 3}}, {{-1, 4}, {1, 1}}}, {{1, 1}, {1, 6}});
    s.loese();
    const cl_RA x = s.xZ[0] / cl_RA(s.xN[0]), y = s.xZ[1] / cl_RA(s.xN[1]);
    EXPECT_EQ(cl_RA(1L) / 2L * x + cl_RA(2L) / 3L * y, 1);
    EXPECT_EQ(cl_RA(-1L) / 4L * x + y, cl_RA(1L) / 6L);
}

// Rank of a rational matrix by plain elimination, independent of the routine.
int rang(std::vector<std::vector<cl_RA>> M)
{
    const int z = (int)M.size(), s = z ? (int)M[0].size() : 0;
    int r = 0;
    for (int k = 0; k < s && r < z; k++) {
        int p = r;
        while (p < z && cln::zerop(M[p][k])) p++;
        if (p == z) continue;
        std::swap(M[p], M[r]);
        for (int i = r + 1; i < z; i++) {
            if (cln::zerop(M[i][k])) continue;
            const cl_RA f = M[i][k] / M[r][k];
            for (int l = k; l < s; l++) M[i][l] = M[i][l] - f * M[r][l];
        }
        r++;
    }
    return r;
}

// Random sparse regular systems with fractional entries up to size 14: the
// solution must satisfy every equation exactly and be in normal form.
TEST(Loese, ZufaelligeRegulaereSysteme)
{
    std::mt19937 zufall(20261231);
    int geloest = 0;
    for (int durchlauf = 0; durchlauf < 400; durchlauf++) {
        const int n = 1 + (int)(zufall() % 14);
        const int dichte = 1 + (int)(zufall() % 4);  // nonzero in 1/dichte
        std::vector<std::vector<std::pair<long, long>>> A(n);
        std::vector<std::vector<cl_RA>> Aq(n);
        std::vector<std::pair<long, long>> b(n);
        auto bruch = [&]() {
            long z = (long)(zufall() % 19) - 9, nn = 1 + (long)(zufall() % 5);
            cl_I Z = z, N = nn;
            kuerze(&Z, &N);
            return std::make_pair(cln::cl_I_to_long(Z), cln::cl_I_to_long(N));
        };
        for (int i = 0; i < n; i++) {
            for (int k = 0; k < n; k++) {
                auto e = (zufall() % dichte == 0) ? bruch() : std::make_pair(0L, 1L);
                A[i].push_back(e);
                Aq[i].push_back(cl_RA(e.first) / e.second);
            }
            b[i] = bruch();
        }
        if (rang(Aq) < n) continue;
        geloest++;
        Bruchsystem s(A, b);
        s.loese();
        for (int k = 0; k < n; k++) {
            ASSERT_TRUE(cln::plusp(s.xN[k]));
            ASSERT_EQ(ggT(s.xZ[k] == 0 ? cl_I(1) : s.xZ[k], s.xN[k]), 1);
        }
        for (int i = 0; i < n; i++) {
            cl_RA summe = 0;
            for (int k = 0; k < n; k++) summe = summe + Aq[i][k] * (s.xZ[k] / cl_RA(s.xN[k]));
            ASSERT_EQ(summe, cl_RA(b[i].first) / b[i].second)
                << "Durchlauf " << durchlauf << ", Zeile " << i;
        }
    }
    EXPECT_GT(geloest, 100);  // the sample is not dominated by singular draws
}

// The elimination rules written out plainly over rationals: column with the
// most zeros among the remaining rows (first one on a tie, early stop at a
// single non-zero entry), first non-zero row as pivot, the last pivot brought
// forward, 0 for free and pivotless components.
std::vector<cl_RA> nach_den_regeln(std::vector<std::vector<cl_RA>> A, std::vector<cl_RA> b,
                                   int zeilen, int spalten)
{
    std::vector<int> sz(spalten), zz(zeilen);
    for (int k = 0; k < spalten; k++) sz[k] = k;
    for (int k = 0; k < zeilen; k++) zz[k] = k;
    const int e = std::min(zeilen, spalten);
    for (int j = 0; j <= e - 2; j++) {
        int beste = 0, gewaehlt = -1;
        for (int k = j; k < spalten; k++) {
            int nullen = 0, andere = 0;
            for (int p = j; p < zeilen; p++) (cln::zerop(A[zz[p]][sz[k]]) ? nullen : andere)++;
            if (nullen > beste && andere > 0) {
                gewaehlt = k;
                beste = nullen;
            }
            if (beste >= zeilen - j - 1) break;
        }
        if (gewaehlt < 0) gewaehlt = j;
        std::swap(sz[j], sz[gewaehlt]);
        const int c = sz[j];
        int p = j;
        while (p < zeilen && cln::zerop(A[zz[p]][c])) p++;
        if (p == zeilen) continue;
        std::swap(zz[p], zz[j]);
        const int pi = zz[j];
        for (int r = j + 1; r < zeilen; r++) {
            const int rho = zz[r];
            if (cln::zerop(A[rho][c])) continue;
            const cl_RA f = A[rho][c] / A[pi][c];
            for (int k = j + 1; k < spalten; k++) A[rho][sz[k]] = A[rho][sz[k]] - f * A[pi][sz[k]];
            A[rho][c] = 0;
            b[rho] = b[rho] - f * b[pi];
        }
    }
    if (e > 0)
        for (int l = e - 1; l < spalten; l++) {
            bool gefunden = false;
            for (int p = e - 1; p < zeilen; p++) gefunden = gefunden || !cln::zerop(A[zz[p]][sz[l]]);
            if (gefunden) {
                std::swap(sz[l], sz[e - 1]);
                break;
            }
        }
    std::vector<cl_RA> x(spalten, 0);
    for (int i = e - 1; i >= 0; i--) {
        const int rho = zz[i], c = sz[i];
        if (cln::zerop(A[rho][c])) continue;
        cl_RA v = b[rho];
        for (int k = i + 1; k < spalten; k++) v = v - A[rho][sz[k]] * x[sz[k]];
        x[c] = v / A[rho][c];
    }
    return x;
}

// Random sparse systems, most of them singular or inconsistent and some not
// square, whose result depends on every pivot choice, against the rules above.
TEST(Loese, PivotwahlWieNachDenRegeln)
{
    std::mt19937 zufall(99);
    for (int durchlauf = 0; durchlauf < 600; durchlauf++) {
        const int zeilen = 1 + (int)(zufall() % 8);
        const int spalten = durchlauf % 3 ? zeilen : 1 + (int)(zufall() % 8);
        std::vector<std::vector<std::pair<long, long>>> A(zeilen);
        std::vector<std::vector<cl_RA>> Aq(zeilen);
        std::vector<std::pair<long, long>> b;
        std::vector<cl_RA> bq;
        for (int i = 0; i < zeilen; i++) {
            for (int k = 0; k < spalten; k++) {
                const long z = (zufall() % 2 == 0) ? (long)(zufall() % 5) - 2 : 0;
                A[i].push_back({z, 1});
                Aq[i].push_back(cl_RA(z));
            }
            const long z = (long)(zufall() % 7) - 3;
            b.push_back({z, 1});
            bq.push_back(cl_RA(z));
        }
        const std::vector<cl_RA> erwartet = nach_den_regeln(Aq, bq, zeilen, spalten);
        Bruchsystem s(A, b);
        s.loese();
        for (int k = 0; k < spalten; k++)
            ASSERT_EQ(s.xZ[k] / cl_RA(s.xN[k]), erwartet[k])
                << "Durchlauf " << durchlauf << ", Komponente " << k;
    }
}

// Several right sides solved with one elimination give, for each side, what
// the single solve gives, also for singular and inconsistent systems, whose
// result depends on the pivot choices.
TEST(Loese, MehrereRechteSeitenWieEinzeln)
{
    std::mt19937 zufall(7);
    for (int durchlauf = 0; durchlauf < 200; durchlauf++) {
        const int n = 1 + (int)(zufall() % 9);
        const int seiten = 1 + (int)(zufall() % 4);
        std::vector<std::vector<std::pair<long, long>>> A(n);
        for (int i = 0; i < n; i++)
            for (int k = 0; k < n; k++) {
                // few distinct values, so that singular draws are frequent
                const long z = (zufall() % 3 == 0) ? (long)(zufall() % 5) - 2 : 0;
                A[i].push_back({z, 1});
            }
        std::vector<std::vector<std::pair<long, long>>> b(seiten);
        for (auto& seite : b)
            for (int i = 0; i < n; i++) seite.push_back({(long)(zufall() % 7) - 3, 1 + (long)(zufall() % 2)});
        for (auto& seite : b)
            for (auto& e : seite) {
                cl_I Z = e.first, N = e.second;
                kuerze(&Z, &N);
                e = {cln::cl_I_to_long(Z), cln::cl_I_to_long(N)};
            }

        Bruchsystem gemeinsam(A, b[0]);
        std::vector<cl_I*> BZ, BN, XZ, XN;
        for (int s = 0; s < seiten; s++) {
            BZ.push_back(clvektor_anlegen(n));
            BN.push_back(clvektor_anlegen(n));
            XZ.push_back(clvektor_anlegen(n));
            XN.push_back(clvektor_anlegen(n));
            for (int i = 0; i < n; i++) {
                BZ[s][i] = b[s][i].first;
                BN[s][i] = b[s][i].second;
            }
        }
        loese_mehrfach(gemeinsam.AZ, gemeinsam.AN, gemeinsam.d, BZ.data(), BN.data(), seiten,
                       XZ.data(), XN.data());
        for (int s = 0; s < seiten; s++) {
            Bruchsystem einzeln(A, b[s]);
            einzeln.loese();
            for (int k = 0; k < n; k++) {
                EXPECT_EQ(XZ[s][k], einzeln.xZ[k]) << "Durchlauf " << durchlauf;
                EXPECT_EQ(XN[s][k], einzeln.xN[k]) << "Durchlauf " << durchlauf;
            }
            clvektor_freigeben(BZ[s]);
            clvektor_freigeben(BN[s]);
            clvektor_freigeben(XZ[s]);
            clvektor_freigeben(XN[s]);
        }
    }
}


// The transposed system solved with a kept elimination: for random sparse
// integer matrices (as the basis systems are) the elimination reports
// regularity exactly when the rank is full, and then y solves A^T y = c
// exactly, in normal form, the same in cl_I and in machine integers.
TEST(Loese, TransponiertMitZerlegung)
{
    std::mt19937 zufall(1231);
    int regulaere = 0;
    for (int durchlauf = 0; durchlauf < 300; durchlauf++) {
        const int n = 1 + (int)(zufall() % 14);
        std::vector<std::vector<long>> A(n, std::vector<long>(n));
        std::vector<std::vector<cl_RA>> Aq(n);
        for (int i = 0; i < n; i++)
            for (int k = 0; k < n; k++) {
                A[i][k] = (zufall() % 3 == 0) ? (long)(zufall() % 5) - 2 : 0;
                Aq[i].push_back(cl_RA(A[i][k]));
            }
        std::vector<long> c(n);
        for (long& w : c) w = (long)(zufall() % 7) - 3;

        cl_I** AZ = clmatrix_anlegen({n, n});
        cl_I** AN = clmatrix_anlegen({n, n});
        maschinenzahl** MZ = new maschinenzahl*[n];
        maschinenzahl** MN = new maschinenzahl*[n];
        std::vector<cl_I> cZ(n), cN(n, 1), yZ(n), yN(n);
        std::vector<maschinenzahl> kZ(n), kN(n, 1), wZ(n), wN(n);
        for (int i = 0; i < n; i++) {
            MZ[i] = new maschinenzahl[n];
            MN[i] = new maschinenzahl[n];
            for (int k = 0; k < n; k++) {
                AZ[i][k] = A[i][k];
                AN[i][k] = 1;
                MZ[i][k] = A[i][k];
                MN[i][k] = 1;
            }
            cZ[i] = c[i];
            kZ[i] = c[i];
        }
        zerlegung<cl_I> Z;
        zerlegung<maschinenzahl> M;
        zerlegung_anlegen(&Z, n);
        zerlegung_anlegen(&M, n);
        const bool regulaer = zerlegen(AZ, AN, {n, n}, &Z);
        ueberlauf = false;
        EXPECT_EQ(zerlegen(MZ, MN, {n, n}, &M), regulaer);
        ASSERT_EQ(regulaer, rang(Aq) == n) << "Durchlauf " << durchlauf;
        if (regulaer) {
            regulaere++;
            zerlegt_transponiert_loesen(AZ, AN, &Z, cZ.data(), cN.data(), yZ.data(),
                                        yN.data());
            zerlegt_transponiert_loesen(MZ, MN, &M, kZ.data(), kN.data(), wZ.data(),
                                        wN.data());
            ASSERT_FALSE(ueberlauf);
            for (int k = 0; k < n; k++) {
                cl_RA summe = 0;
                for (int i = 0; i < n; i++) summe = summe + Aq[i][k] * (yZ[i] / cl_RA(yN[i]));
                EXPECT_EQ(summe, c[k]) << "Durchlauf " << durchlauf << ", Spalte " << k;
            }
            for (int i = 0; i < n; i++) {
                EXPECT_TRUE(cln::plusp(yN[i]) && cln::gcd(yZ[i], yN[i]) == 1);
                EXPECT_EQ(cl_I((long long)wZ[i].w), yZ[i]);
                EXPECT_EQ(cl_I((long long)wN[i].w), yN[i]);
            }
        }
        zerlegung_freigeben(&Z);
        zerlegung_freigeben(&M);
        clmatrix_freigeben(AZ);
        clmatrix_freigeben(AN);
        for (int i = 0; i < n; i++) {
            delete[] MZ[i];
            delete[] MN[i];
        }
        delete[] MZ;
        delete[] MN;
    }
    EXPECT_GT(regulaere, 50);
}

}  // namespace
