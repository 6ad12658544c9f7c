// Divisor and prime-divisor tables against a direct count.
#include "kern.h"
#include "systeme/systeme_intern.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The vector gets one slot beyond dim_teiler(n), preset to -1, which must survive the call. For n
// = 1 the count is 0 and the spare slot is the whole buffer. The checks are EXPECT because ASSERT
// needs a function returning void.
std::vector<int> teiler_liste(int n)
{
    std::vector<koeffizient> t(dim_teiler(n) + 1, -1);
    const int r = teiler(n, t.data());
    EXPECT_EQ(r, dim_teiler(n)) << n;
    EXPECT_EQ(t[dim_teiler(n)], -1) << "wrote past the end for " << n;
    return std::vector<int>(t.begin(), t.begin() + dim_teiler(n));
}

std::vector<int> primteiler_liste(int n)
{
    // primteiler returns 0 rather than a count, so the length comes from dim_primteiler alone.
    const int d = dim_primteiler(n);
    std::vector<int> pt(d + 1, -1);
    EXPECT_EQ(primteiler(n, pt.data()), 0);
    EXPECT_EQ(pt[d], -1) << "wrote past the end for " << n;
    return std::vector<int>(pt.begin(), pt.begin() + d);
}

TEST(Teiler, Beispiele)
{
    // The list leaves out 1 but includes n itself.
    EXPECT_EQ(teiler_liste(12), (std::vector<int>{2, 3, 4, 6, 12}));
    EXPECT_EQ(dim_teiler(8), 3);
    EXPECT_EQ(teiler_liste(7), (std::vector<int>{7}));
    EXPECT_EQ(dim_teiler(1), 0);
    EXPECT_EQ(dim_teiler(0), 0);

    EXPECT_EQ(primteiler_liste(1), (std::vector<int>{1}));
    EXPECT_EQ(dim_primteiler(1), 1);
    // Repeated factors appear once. The last two values lie near or at the int limit: 46337 *
    // 46337 = 2147117569 still fits, and 2147483647 is itself prime.
    const struct {
        int n;
        std::vector<int> p;
    } faelle[] = {{2, {2}},       {4, {2}},      {12, {2, 3}}, {25, {5}},
                  {30, {2, 3, 5}}, {98, {2, 7}},  {97, {97}},   {1024, {2}},
                  {3 * 3 * 3 * 7, {3, 7}}, {2 * 32749, {2, 32749}},
                  {46337 * 46337, {46337}}, {2147483647, {2147483647}}};
    for (const auto& f : faelle) EXPECT_EQ(primteiler_liste(f.n), f.p) << f.n;
}

// Every n in a range against trial division in integers.
TEST(Teiler, GegenDirekteZaehlung)
{
    for (int n = 1; n <= 1500; n++) {
        std::vector<int> teiler_direkt, prim_direkt;
        for (int j = 2; j <= n; j++)
            if (n % j == 0) teiler_direkt.push_back(j);
        for (int p : teiler_direkt) {
            bool prim = true;
            // For p = 2 or 3 the loop body never runs, since 2 * 2 > 3, and p stays prime.
            for (int k = 2; k * k <= p; k++)
                if (p % k == 0) prim = false;
            if (prim) prim_direkt.push_back(p);
        }
        // 1 has no divisor from 2 up, but its prime table is {1} by convention.
        if (n == 1) prim_direkt.push_back(1);
        ASSERT_EQ(teiler_liste(n), teiler_direkt) << n;
        ASSERT_EQ(primteiler_liste(n), prim_direkt) << n;
    }
}

} // namespace
