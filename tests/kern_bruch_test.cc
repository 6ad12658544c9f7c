// Normal form of fractions, greatest common divisors, min/max and the debug
// print of a fraction vector.
#include "kern.h"
#include "zahlen/zahlen_intern.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <numeric>
#include <string>

namespace {

// One input fraction a/b and the pair az/bz that kuerze must leave in its place.
struct KuerzeFall {
    long a, b, az, bz;
};

TEST(Bruch, KuerzeNormalform)
{
    // A numerator 0 becomes 0/1 whatever the denominator, and a negative denominator hands its
    // sign to the numerator: 6/-4 has divisor 2 and ends as -3/2. The last case starts from values
    // beyond 32 bits.
    const KuerzeFall faelle[] = {
        {0, -5, 0, 1},  {0, 7, 0, 1},     {6, -4, -3, 2},  {-1, -7, 1, 7},
        {5, 1, 5, 1},   {-12, 18, -2, 3}, {12, -18, -2, 3}, {-8, -1, 8, 1},
        {7, -7, -1, 1}, {1000000007L * 6, 1000000007L * 4, 3, 2},
    };
    for (const KuerzeFall& f : faelle) {
        cl_I a = f.a, b = f.b;
        kuerze(&a, &b);
        EXPECT_EQ(a, f.az) << f.a << "/" << f.b;
        EXPECT_EQ(b, f.bz) << f.a << "/" << f.b;
    }
}

// Against std::gcd over a grid: a positive denominator, coprime parts, and the
// same value (cross products agree).
TEST(Bruch, KuerzeGegenGgTGitter)
{
    for (long a = -30; a <= 30; a++)
        for (long b = -30; b <= 30; b++) {
            if (b == 0) continue;
            cl_I x = a, y = b;
            kuerze(&x, &y);
            const long xa = cln::cl_I_to_long(x), ya = cln::cl_I_to_long(y);
            ASSERT_GT(ya, 0);
            ASSERT_EQ(std::gcd(xa, ya), 1);
            ASSERT_EQ(xa * b, a * ya);
            // std::gcd(0, ya) is ya, so the coprimality check already forces 1 here; this states
            // the rule for zero directly.
            if (a == 0) {
                ASSERT_EQ(ya, 1);
            }
        }
}

TEST(BruchTod, KuerzeNennerNull)
{
    cl_I a = 4, b = 0;
    // The death test runs the call in a child process and matches its stderr against this regular
    // expression, hence the escaped parentheses and star.
    EXPECT_DEATH(kuerze(&a, &b), "kuerze.cc:[0-9]+: failed assertion `\\(\\*b\\) != 0'");
}

TEST(Bruch, GgT)
{
    // The third number is the expected divisor; it is positive even when an argument is negative.
    const long faelle[][3] = {{4, 6, 2},   {-4, 6, 2}, {6, 4, 2},  {1, 10, 1},
                              {10, 10, 10}, {1, 1, 1},  {12, -18, 6}, {35, 64, 1}};
    for (const auto& f : faelle) EXPECT_EQ(ggT(f[0], f[1]), f[2]) << f[0] << " " << f[1];
    for (long a = 1; a <= 60; a++)
        for (long b = 2; b <= 60; b++) ASSERT_EQ(ggT(a, b), std::gcd(a, b));
}

TEST(BruchTod, GgTNull)
{
    EXPECT_DEATH(ggT(3, 0), "ggT.cc:[0-9]+: failed assertion `\\(b\\) != 0'");
}

TEST(Bruch, MinMax)
{
    EXPECT_EQ(min(3, 3), 3);
    EXPECT_EQ(max(3, 3), 3);
    EXPECT_EQ(min(-1, 2), -1);
    EXPECT_EQ(max(-1, 2), 2);
    EXPECT_EQ(min(2, -1), -1);
    EXPECT_EQ(max(2, -1), 2);
}

TEST(Bruch, FrischerVektorOhneWert)
{
    cl_I* xZ = clvektor_anlegen(5);
    cl_I* xN = clvektor_anlegen(5);
    ASSERT_NE(xZ, nullptr);
    ASSERT_NE(xN, nullptr);
    // Nothing is written between allocation and this loop, so the zeros must come from
    // clvektor_anlegen itself.
    for (int k = 0; k < 5; k++) {
        EXPECT_EQ(xZ[k], 0);
        EXPECT_EQ(xN[k], 0);
    }
    clvektor_freigeben(xZ);
    clvektor_freigeben(xN);
}

TEST(Bruch, VektorausgabeQ)
{
    const int32_t Z[] = {3, -1, 0, 7};
    // Denominator 1 prints the numerator alone, and -3 stays as given because the print does not
    // normalise. Each entry ends with a tab, so length 0 leaves only the newline.
    const int32_t N[] = {1, 2, 1, -3};
    testing::internal::CaptureStdout();
    const int r = vektorausgabeQ(Z, N, 4);
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "3\t-1/2\t0\t7/-3\t\n");
    EXPECT_EQ(r, 0);
    testing::internal::CaptureStdout();
    vektorausgabeQ(Z, N, 0);
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n");
}

} // namespace
