// The inequality generators g2 and g3: worked examples, row counts, and for a
// range of m the rows against the subadditivity relations of the residues
// derived directly.
#include "kern.h"
#include "systeme/systeme_intern.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

typedef std::vector<int> Zeile;

std::vector<Zeile> zeilen_von(koeffizient** M, int von, int bis, int n)
{
    std::vector<Zeile> z;
    for (int i = von; i < bis; i++) z.push_back(Zeile(M[i], M[i] + n));
    return z;
}

// g2 and g3 into one block, as U = [g2 rows; g3 rows]; the block is filled
// with a marker first so that uncleared entries show.
struct Ungleichungen {
    std::vector<Zeile> g2zeilen, g3zeilen;
};

Ungleichungen erzeugen(int m)
{
    const dimension d2 = dim_g2(m), d3 = dim_g3(m);
    EXPECT_EQ(d2.spalten, m / 2);
    EXPECT_EQ(d3.spalten, m / 2);
    dimension d = {d2.zeilen + d3.zeilen, m / 2};
    koeffizient** U = koeffizientenmatrix_anlegen(d);
    for (int64_t k = 0; k < (int64_t)d.zeilen * d.spalten; k++) U[0][k] = 77;
    EXPECT_EQ(g2(m, U, d2), 0);
    if (d3.zeilen > 0) {
        EXPECT_EQ(g3(m, U + d2.zeilen, d3), 0);
    }
    Ungleichungen u;
    u.g2zeilen = zeilen_von(U, 0, d2.zeilen, d.spalten);
    u.g3zeilen = zeilen_von(U, d2.zeilen, d.zeilen, d.spalten);
    koeffizientenmatrix_freigeben(U);
    return u;
}

TEST(Ungleichungen, Beispiele)
{
    const struct {
        int m;
        std::vector<Zeile> g2, g3;
    } faelle[] = {
        {4, {{-2, 1}}, {}},
        {5, {{-2, 1}, {1, -2}}, {}},
        {7, {{-2, 1, 0}, {-1, -1, 1}, {0, -2, 1}, {1, 0, -2}}, {{-1, 1, -1}, {1, -1, -1}}},
        {8,
         {{-2, 1, 0, 0}, {-1, -1, 1, 0}, {-1, 0, -1, 1}, {-1, 0, 1, -1}, {0, -2, 0, 1},
          {0, 1, -2, 0}, {1, 0, -1, -1}},
         {{-1, 1, -1, 0}, {1, -1, -1, 0}}},
        {10,
         {{-2, 1, 0, 0, 0}, {-1, -1, 1, 0, 0}, {-1, 0, -1, 1, 0}, {-1, 0, 0, -1, 1},
          {-1, 0, 0, 1, -1}, {0, -2, 0, 1, 0}, {0, -1, -1, 0, 1}, {0, -1, 1, 0, -1},
          {0, 0, -2, 1, 0}, {0, 1, -1, 0, -1}, {0, 1, 0, -2, 0}, {1, 0, 0, -1, -1}},
         {{-1, 1, -1, 0, 0}, {-1, 0, 1, -1, 0}, {1, -1, -1, 0, 0}, {1, 0, -1, -1, 0}}},
    };
    for (const auto& f : faelle) {
        const Ungleichungen u = erzeugen(f.m);
        EXPECT_EQ(u.g2zeilen, f.g2) << "m = " << f.m;
        EXPECT_EQ(u.g3zeilen, f.g3) << "m = " << f.m;
    }
}

TEST(Ungleichungen, Zeilenzahlen)
{
    const int faelle[][3] = {{4, 1, 0},    {5, 2, 0},    {7, 4, 2},     {8, 7, 2},
                             {9, 8, 4},    {10, 12, 4},  {11, 12, 8},   {12, 17, 8},
                             {13, 18, 12}, {14, 24, 12}, {16, 31, 18},  {17, 32, 24},
                             {20, 49, 32}, {100, 1249, 1152}, {101, 1250, 1200}};
    for (const auto& f : faelle) {
        EXPECT_EQ(dim_g2(f[0]).zeilen, f[1]) << "m = " << f[0];
        EXPECT_EQ(dim_g3(f[0]).zeilen, f[2]) << "m = " << f[0];
    }
}

// The closed form of the g3 count where m * m exceeds 32 bits, against
// K(K-1)/2 - floor(K/2) in 64 bits.
TEST(Ungleichungen, G3ZahlGrossesM)
{
    for (int m : {46340, 46341, 46344, 46345, 65535, 131070}) {
        const int64_t K = (m - 1) / 2;
        EXPECT_EQ(dim_g3(m).zeilen, K * (K - 1) / 2 - K / 2) << "m = " << m;
        EXPECT_EQ(dim_g3(m).spalten, m / 2);
    }
}

TEST(UngleichungenTod, G3ZahlUeberDimension)
{
    // about m^2 / 8 rows: does not fit the 32-bit row count of a dimension
    EXPECT_DEATH(dim_g3(200000), "dim_g3.cc:[0-9]+: failed assertion");
}

// For each m the rows are exactly the non-trivial relations
// w_r(x+y) <= w_x + w_y and w_r(x-y) <= w_x + w_y over residues x, y, each
// once, sum relations in g2 and the remaining difference relations in g3.
TEST(Ungleichungen, GegenSubadditivitaet)
{
    for (int m = 4; m <= 120; m++) {
        const int n = m / 2;
        auto rest = [m](int x) {
            x = ((x % m) + m) % m;
            return x < m - x ? x : m - x;
        };
        auto relation = [n](int ziel, int x, int y) {
            Zeile z(n, 0);
            z[x - 1] -= 1;
            z[y - 1] -= 1;
            z[ziel - 1] += 1;
            return z;
        };
        std::set<Zeile> summen, alle;
        for (int x = 1; x <= n; x++)
            for (int y = x; y <= n; y++) {
                const int s = rest(x + y), d = rest(y - x);
                if (s != 0 && s != x && s != y) {
                    summen.insert(relation(s, x, y));
                    alle.insert(relation(s, x, y));
                }
                if (d != 0 && d != x && d != y) alle.insert(relation(d, x, y));
            }
        const Ungleichungen u = erzeugen(m);
        std::set<Zeile> g2menge(u.g2zeilen.begin(), u.g2zeilen.end());
        std::set<Zeile> umenge = g2menge;
        umenge.insert(u.g3zeilen.begin(), u.g3zeilen.end());
        ASSERT_EQ(g2menge.size(), u.g2zeilen.size()) << "g2 row twice, m = " << m;
        ASSERT_EQ(umenge.size(), u.g2zeilen.size() + u.g3zeilen.size())
            << "row twice, m = " << m;
        ASSERT_EQ(g2menge, summen) << "m = " << m;
        ASSERT_EQ(umenge, alle) << "m = " << m;
        const int64_t gesamt = m % 2 == 0 ? (int64_t)(n - 1) * (n - 1) : (int64_t)n * (n - 1);
        ASSERT_EQ((int64_t)umenge.size(), gesamt) << "m = " << m;
    }
}

} // namespace
