// The start vertex from the auxiliary problem: a start basis that holds no
// artificial column and whose vertex satisfies the whole system, checked by
// exact arithmetic here; equations that cannot be met give code 3.
#include "schranken.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>

namespace {

// Exact a/b + c/d with positive denominators, reduced.
void addiere(cl_I& a, cl_I& b, const cl_I& c, const cl_I& d)
{
    a = a * d + c * b;
    b = b * d;
    kuerze(&a, &b);
}

// The vertex of the start basis: simplex with objective 0 stops at once and
// writes back the basic solution of the basis it was given.
void pruefe_startbasis(int m, int vollstaendig)
{
    SCOPED_TRACE("m = " + std::to_string(m) + (vollstaendig ? " ve" : " e"));
    dimension dimU, dimG;
    koeffizient** U = ungleichungsmatrix(m, &dimU);
    koeffizient* b = NULL;
    koeffizient** G = gleichungssystem(m, vollstaendig, &b, &dimG);
    gleichungen_reduzieren(&G, &b, &dimG);
    const int n = dimU.spalten, Z = dimU.zeilen, g = dimG.zeilen;

    int32_t* basis = NULL;
    int64_t platz = 0;
    // The time stamp that the result files count from is taken within the
    // call, right before the solve.
    const clock_t vorher = clock();
    clock_t startzeit = (clock_t)-1;
    ASSERT_EQ(hilfsproblem(U, dimU, G, b, dimG, 50000, &basis, &platz, &startzeit), 0);
    EXPECT_GE(startzeit, vorher);
    EXPECT_LE(startzeit, clock());
    ASSERT_NE(basis, nullptr);
    ASSERT_GE(platz, Z + g);
    std::set<int32_t> spalten(basis, basis + Z + g);
    EXPECT_EQ((int)spalten.size(), Z + g);
    EXPECT_GE(*spalten.begin(), 0);
    EXPECT_LT(*spalten.rbegin(), n + Z);

    koeffizient* c = (koeffizient*)calloc(n, sizeof(koeffizient));
    cl_I* xZ = clvektor_anlegen(n);
    cl_I* xN = clvektor_anlegen(n);
    int32_t schritte = -1;
    ASSERT_EQ(simplex(c, U, dimU, G, b, dimG, basis, Z + g, xZ, xN, &schritte, 50000), 0);
    EXPECT_EQ(schritte, 0);
    for (int j = 0; j < n; j++) {
        EXPECT_GT(xN[j], 0);
        EXPECT_GE(xZ[j], 0);
    }
    for (int k = 0; k < Z; k++) {
        cl_I sZ = 0, sN = 1;
        for (int j = 0; j < n; j++) addiere(sZ, sN, U[k][j] * xZ[j], xN[j]);
        EXPECT_LE(sZ, 0) << "Ungleichung " << k;
    }
    for (int e = 0; e < g; e++) {
        cl_I sZ = 0, sN = 1;
        for (int j = 0; j < n; j++) addiere(sZ, sN, G[e][j] * xZ[j], xN[j]);
        EXPECT_TRUE(sZ == b[e] && sN == 1) << "Gleichung " << e;
    }
    clvektor_freigeben(xZ);
    clvektor_freigeben(xN);
    free(c);
    free(basis);
    free(b);
    koeffizientenmatrix_freigeben(G);
    koeffizientenmatrix_freigeben(U);
}

}  // namespace

TEST(Hilfsproblem, StartbasisErfuelltDasSystem)
{
    const int ms[] = {4, 5, 7, 8, 10, 11, 14, 15, 16, 20, 25};
    for (int m : ms) {
        pruefe_startbasis(m, 0);
        pruefe_startbasis(m, 1);
    }
}

TEST(Hilfsproblem, UnerfuellbareGleichungenGebenDrei)
{
    // x0 <= 0, x1 <= 0 and x0 + x1 = 2 have no common point.
    koeffizient** U = koeffizientenmatrix_anlegen(dimension{2, 2});
    U[0][0] = 1;
    U[1][1] = 1;
    koeffizient** G = koeffizientenmatrix_anlegen(dimension{1, 2});
    G[0][0] = G[0][1] = 1;
    koeffizient b[1] = {2};
    int32_t* basis = NULL;
    int64_t platz = 0;
    EXPECT_EQ(hilfsproblem(U, dimension{2, 2}, G, b, dimension{1, 2}, 50000, &basis, &platz), 3);
    EXPECT_EQ(basis, nullptr);
    EXPECT_EQ(platz, 0);

    // With a step limit of 0 the solve stops at once: code 2.
    EXPECT_EQ(hilfsproblem(U, dimension{2, 2}, G, b, dimension{1, 2}, 0, &basis, &platz), 2);
    EXPECT_EQ(basis, nullptr);
    koeffizientenmatrix_freigeben(G);
    koeffizientenmatrix_freigeben(U);
}

TEST(Hilfsproblem, VorhandeneListeWirdBeschrieben)
{
    // One inequality x1 - 2 x0 <= 0 and x0 + x1 = 3: the list the caller
    // passes, big enough, is filled in place.
    koeffizient** U = koeffizientenmatrix_anlegen(dimension{1, 2});
    U[0][0] = -2;
    U[0][1] = 1;
    koeffizient** G = koeffizientenmatrix_anlegen(dimension{1, 2});
    G[0][0] = G[0][1] = 1;
    koeffizient b[1] = {3};
    int64_t platz = 5;
    int32_t* basis = (int32_t*)malloc(platz * sizeof(int32_t));
    int32_t* vorher = basis;
    ASSERT_EQ(hilfsproblem(U, dimension{1, 2}, G, b, dimension{1, 2}, 50000, &basis, &platz), 0);
    EXPECT_EQ(basis, vorher);
    EXPECT_EQ(platz, 5);
    std::set<int32_t> spalten(basis, basis + 2);
    EXPECT_EQ(spalten.size(), 2u);
    EXPECT_LT(*spalten.rbegin(), 3);
    free(basis);
    koeffizientenmatrix_freigeben(G);
    koeffizientenmatrix_freigeben(U);
}
