// The equation generators e2g and ve2g: worked examples, and for a range of m
// every row against the residue counts of its subgroup or coset, counted
// directly from the elements.
#include "kern.h"
#include "systeme/systeme_intern.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Column r - 1 belongs to residue r, for r from 1 to m / 2; x and m - x share a column.
typedef std::vector<int> Zeile; // coefficients, then the right side

// The vector b has two roles: teiler fills it before the call to e2g, and afterwards its entries
// are read as the right sides.
std::vector<Zeile> egalitaer(int m)
{
    const int n = m / 2;
    const dimension d = {dim_teiler(m), n};
    std::vector<koeffizient> b(d.zeilen);
    teiler(m, b.data());
    koeffizient** G = koeffizientenmatrix_anlegen(d);
    // The fill runs through G[0] over the whole matrix, so it relies on the rows lying in one
    // contiguous block. An entry that e2g failed to write would keep 77 and show up in the
    // comparison.
    for (int64_t k = 0; k < (int64_t)d.zeilen * n; k++) G[0][k] = 77;
    EXPECT_EQ(e2g(m, G, b.data(), d), 0);
    std::vector<Zeile> zeilen;
    for (int r = 0; r < d.zeilen; r++) {
        Zeile z(G[r], G[r] + n);
        z.push_back(b[r]);
        zeilen.push_back(z);
    }
    koeffizientenmatrix_freigeben(G);
    return zeilen;
}

// Unlike in egalitaer, b holds no input here: ve2g has to write every right side itself.
std::vector<Zeile> vollstaendig(int m)
{
    const int n = m / 2;
    const dimension d = dim_ve2g(m);
    EXPECT_EQ(d.spalten, n);
    // The additional last element is a guard that must still be 77 after the call.
    std::vector<koeffizient> b(d.zeilen + 1, 77);
    koeffizient** G = koeffizientenmatrix_anlegen(d);
    for (int64_t k = 0; k < (int64_t)d.zeilen * n; k++) G[0][k] = 77;
    EXPECT_EQ(ve2g(m, G, b.data(), d), 0);
    EXPECT_EQ(b[d.zeilen], 77) << "right side written past the end, m = " << m;
    std::vector<Zeile> zeilen;
    for (int r = 0; r < d.zeilen; r++) {
        Zeile z(G[r], G[r] + n);
        z.push_back(b[r]);
        zeilen.push_back(z);
    }
    koeffizientenmatrix_freigeben(G);
    return zeilen;
}

TEST(Gleichungen, Beispiele)
{
    // For m = 8 and the subgroup of order 4, the elements 2, 4, 6 fold to 2, 4, 2, which gives the
    // row 0, 2, 0, 1 with right side 4.
    const struct {
        int m;
        std::vector<Zeile> e, ve;
    } faelle[] = {
        {4, {{0, 1, 2}, {2, 1, 4}}, {{0, 1, 2}, {2, 0, 2}}},
        {5, {{2, 2, 5}}, {{2, 2, 5}}},
        {8,
         {{0, 0, 0, 1, 2}, {0, 2, 0, 1, 4}, {2, 2, 2, 1, 8}},
         {{0, 0, 0, 1, 2}, {1, 0, 1, 0, 2}, {0, 2, 0, 0, 2}}},
        {9, {{0, 0, 2, 0, 3}, {2, 2, 2, 2, 9}}, {{0, 0, 2, 0, 3}, {1, 1, 0, 1, 3}}},
        {10,
         {{0, 0, 0, 0, 1, 2}, {0, 2, 0, 2, 0, 5}, {2, 2, 2, 2, 1, 10}},
         {{0, 0, 0, 0, 1, 2}, {1, 0, 0, 1, 0, 2}, {0, 1, 1, 0, 0, 2}, {0, 2, 0, 2, 0, 5},
          {2, 0, 2, 0, 1, 5}}},
        {15,
         {{0, 0, 0, 0, 2, 0, 0, 3}, {0, 0, 2, 0, 0, 2, 0, 5}, {2, 2, 2, 2, 2, 2, 2, 15}},
         {{0, 0, 0, 0, 2, 0, 0, 3}, {1, 0, 0, 1, 0, 1, 0, 3}, {0, 1, 1, 0, 0, 0, 1, 3},
          {0, 0, 2, 0, 0, 2, 0, 5}, {1, 1, 0, 1, 1, 0, 1, 5}}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(egalitaer(f.m), f.e) << "m = " << f.m;
        EXPECT_EQ(vollstaendig(f.m), f.ve) << "m = " << f.m;
    }
    // Each prime p dividing m adds 1 + (m/p)/2 rows, rounded down: m = 14 gives 1 + 3 for p = 2
    // and 1 + 1 for p = 7, so 6.
    const int zeilen[][2] = {{4, 2}, {5, 1}, {8, 3}, {9, 2}, {10, 5}, {14, 6}, {15, 5}};
    for (const auto& z : zeilen) EXPECT_EQ(dim_ve2g(z[0]).zeilen, z[1]) << "m = " << z[0];
}

// Residue counts of a set of elements of Z/m, with the right side appended.
Zeile zaehlung(int m, const std::vector<int>& elemente, int rechts)
{
    Zeile z(m / 2 + 1, 0);
    for (int x : elemente) {
        // Elements must lie in 1 .. m - 1, since 0 would index before the row. For m = 10, element
        // 7 folds to 3.
        const int r = x < m - x ? x : m - x;
        z[r - 1]++;
    }
    z[m / 2] = rechts;
    return z;
}

TEST(Gleichungen, GegenUntergruppenUndNebenklassen)
{
    for (int m = 4; m <= 400; m++) {
        // egalitarian: the non-zero elements of the subgroup of order t
        std::vector<Zeile> e;
        // Rows are compared in order, so the generator must also list the divisors ascending.
        for (int t = 2; t <= m; t++) {
            if (m % t != 0) continue;
            std::vector<int> elemente;
            for (int k = 1; k < t; k++) elemente.push_back(k * (m / t));
            e.push_back(zaehlung(m, elemente, t));
        }
        ASSERT_EQ(egalitaer(m), e) << "m = " << m;

        // fully egalitarian: per prime p the subgroup of order p without 0,
        // then the cosets l + <m/p> for l = 1 .. (m/p)/2
        std::vector<Zeile> ve;
        for (int p = 2; p <= m; p++) {
            // Starts as divisibility by p; trial division then clears it for composite p.
            bool prim = m % p == 0;
            for (int k = 2; prim && k * k <= p; k++)
                if (p % k == 0) prim = false;
            if (!prim) continue;
            const int q = m / p;
            std::vector<int> untergruppe;
            for (int k = 1; k < p; k++) untergruppe.push_back(k * q);
            ve.push_back(zaehlung(m, untergruppe, p));
            // Half the cosets suffice because those of l and q - l fold to the same row: for m =
            // 15, p = 3, both 2, 7, 12 and 3, 8, 13 count residues 2, 3, 7. For prime m, q is 1
            // and no coset row arises.
            for (int l = 1; l <= q / 2; l++) {
                std::vector<int> nebenklasse;
                for (int k = 0; k < p; k++) nebenklasse.push_back(l + k * q);
                ve.push_back(zaehlung(m, nebenklasse, p));
            }
        }
        ASSERT_EQ(vollstaendig(m), ve) << "m = " << m;
    }
}

} // namespace
