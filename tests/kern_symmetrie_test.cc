// Direction classes of both weight families and the copy of the diagonal.
#include "kern.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

std::vector<int> egalitaer(int m)
{
    std::vector<int> s(m / 2 + 1, -7);
    symmetrie_egalitaer(m, s.data());
    EXPECT_EQ(s[m / 2], -7) << "wrote past the list, m = " << m;
    s.pop_back();
    return s;
}

// Fully egalitarian list from the generated G, reduced or not.
std::vector<int> vollstaendig(int m, bool reduziert)
{
    koeffizient* b;
    dimension d;
    koeffizient** G = gleichungssystem(m, 1, &b, &d);
    if (reduziert) gleichungen_reduzieren(&G, &b, &d);
    std::vector<int> s(m / 2 + 1, -7);
    symmetrie_vollstaendig_egalitaer(m, G, d, s.data());
    EXPECT_EQ(s[m / 2], -7) << "wrote past the list, m = " << m;
    s.pop_back();
    koeffizientenmatrix_freigeben(G);
    free(b);
    return s;
}

TEST(Symmetrie, Beispiele)
{
    EXPECT_EQ(egalitaer(8), (std::vector<int>{0, 1, 0, 3}));
    EXPECT_EQ(vollstaendig(8, true), (std::vector<int>{0, 1, 0, 3}));
    EXPECT_EQ(egalitaer(10), (std::vector<int>{0, 1, 0, 1, 4}));
    EXPECT_EQ(vollstaendig(10, true), (std::vector<int>{0, 1, 2, 3, 4}));
    for (int p : {5, 7, 11, 13, 97}) {
        EXPECT_EQ(egalitaer(p), std::vector<int>(p / 2, 0)) << p;
        EXPECT_EQ(vollstaendig(p, true), std::vector<int>(p / 2, 0)) << p;
    }
}

// A direction's representative is the smallest direction with the same
// ggT(i + 1, m) and the same column of G; checked with std::gcd and the
// columns of the unreduced G, which must give the same list as the reduced G.
TEST(Symmetrie, GegenDefinition)
{
    for (int m = 4; m <= 150; m++) {
        if (m % 6 == 0) continue;
        const int n = m / 2;
        koeffizient* b;
        dimension d;
        koeffizient** G = gleichungssystem(m, 1, &b, &d);
        std::vector<std::vector<int>> spalte(n);
        for (int i = 0; i < n; i++)
            for (int k = 0; k < d.zeilen; k++) spalte[i].push_back(G[k][i]);
        koeffizientenmatrix_freigeben(G);
        free(b);

        std::vector<int> e(n), ve(n);
        for (int i = 0; i < n; i++) {
            e[i] = std::gcd(i + 1, m) - 1;
            ve[i] = i;
            for (int j = 0; j < i; j++)
                if (std::gcd(j + 1, m) == std::gcd(i + 1, m) && spalte[j] == spalte[i]) {
                    ve[i] = j;
                    break;
                }
        }
        ASSERT_EQ(egalitaer(m), e) << "m = " << m;
        ASSERT_EQ(vollstaendig(m, false), ve) << "m = " << m;
        ASSERT_EQ(vollstaendig(m, true), ve) << "m = " << m;
    }
}

TEST(Symmetrie, Diagonalkopie)
{
    const int n = 5;
    const int symmetrie[n] = {0, 1, 0, 1, 4};
    const dimension d = {n, n};
    cl_I** Z = clmatrix_anlegen(d);
    cl_I** N = clmatrix_anlegen(d);
    // representative 0 solved (3/2), representative 1 failed (0/0 stays),
    // representative 4 solved (-5/1); row 2 holds an off-diagonal value
    Z[0][0] = 3;
    N[0][0] = 2;
    Z[0][1] = 1;
    N[0][1] = 1;
    Z[4][4] = -5L;
    N[4][4] = 1;
    Z[2][3] = 9;
    N[2][3] = 1;
    Z[1][1] = 0;
    N[1][1] = 0;
    Z[3][3] = 8; // stale diagonal of a non-representative: overwritten
    N[3][3] = 1;
    diagonalkopie(Z, N, symmetrie, n);
    EXPECT_EQ(Z[2][2], 3);
    EXPECT_EQ(N[2][2], 2);
    EXPECT_EQ(Z[3][3], 0);
    EXPECT_EQ(N[3][3], 0);
    EXPECT_EQ(Z[0][0], 3);
    EXPECT_EQ(Z[4][4], -5L);
    EXPECT_EQ(N[4][4], 1);
    // nothing but the diagonal changes
    EXPECT_EQ(Z[2][3], 9);
    EXPECT_EQ(Z[2][0], 0);
    EXPECT_EQ(N[2][0], 0);
    EXPECT_EQ(Z[0][1], 1);
    clmatrix_freigeben(Z);
    clmatrix_freigeben(N);
}

} // namespace
