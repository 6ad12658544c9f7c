// Set-up of the systems: U from g2 and g3, the equation systems of both
// families and the removal of dependent equations.
#include "kern.h"
#include "systeme/systeme_intern.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

typedef std::vector<std::vector<int>> Matrix;

Matrix als_matrix(koeffizient** G, dimension d)
{
    Matrix A;
    for (int i = 0; i < d.zeilen; i++) A.push_back(std::vector<int>(G[i], G[i] + d.spalten));
    return A;
}

TEST(Aufbau, Ungleichungsmatrix)
{
    for (int m : {4, 7, 8, 10, 35}) {
        dimension dimU;
        koeffizient** U = ungleichungsmatrix(m, &dimU);
        const dimension d2 = dim_g2(m), d3 = dim_g3(m);
        ASSERT_EQ(dimU.zeilen, d2.zeilen + d3.zeilen);
        ASSERT_EQ(dimU.spalten, m / 2);
        // the same rows as g2 and g3 fill into a block of their own
        koeffizient** A = koeffizientenmatrix_anlegen(d2);
        koeffizient** B = koeffizientenmatrix_anlegen(d3);
        g2(m, A, d2);
        g3(m, B, d3);
        Matrix erwartet = als_matrix(A, d2);
        const Matrix b3 = als_matrix(B, d3);
        erwartet.insert(erwartet.end(), b3.begin(), b3.end());
        EXPECT_EQ(als_matrix(U, dimU), erwartet) << "m = " << m;
        koeffizientenmatrix_freigeben(A);
        koeffizientenmatrix_freigeben(B);
        koeffizientenmatrix_freigeben(U);
    }
}

struct System {
    Matrix G;
    std::vector<int> b;
};

System aufstellen(int m, int familie, bool reduziert)
{
    koeffizient* b;
    dimension d;
    koeffizient** G = gleichungssystem(m, familie, &b, &d);
    EXPECT_EQ(d.spalten, m / 2);
    if (reduziert) gleichungen_reduzieren(&G, &b, &d);
    System s;
    s.G = als_matrix(G, d);
    s.b.assign(b, b + d.zeilen);
    koeffizientenmatrix_freigeben(G);
    free(b);
    return s;
}

// The reduced system consists of the equations that the independent-column
// list names, in its order: m = 8 keeps all three, the second and third
// exchanged; m = 10 and 15 drop the coset row of 5.
TEST(Aufbau, ReduktionBeispiele)
{
    const struct {
        int m, familie;
        std::vector<int> zeilen;
    } faelle[] = {
        {4, 0, {0, 1}},  {5, 0, {0}},        {5, 1, {0}},          {8, 0, {0, 1, 2}},
        {8, 1, {0, 2, 1}}, {10, 1, {0, 1, 2, 3}}, {15, 1, {0, 3, 2, 1}},
    };
    for (const auto& f : faelle) {
        const System voll = aufstellen(f.m, f.familie, false);
        const System red = aufstellen(f.m, f.familie, true);
        System erwartet;
        for (int e : f.zeilen) {
            erwartet.G.push_back(voll.G[e]);
            erwartet.b.push_back(voll.b[e]);
        }
        EXPECT_EQ(red.G, erwartet.G) << "m = " << f.m << ", family " << f.familie;
        EXPECT_EQ(red.b, erwartet.b) << "m = " << f.m << ", family " << f.familie;
    }
}

// Every dropped equation is an exact rational combination of the kept ones,
// right side included: the kept rows stay independent and adding any row of
// the full system does not raise the rank. Ranks are computed by fraction-free
// elimination in cl_I.
int rang(const Matrix& A)
{
    if (A.empty()) return 0;
    std::vector<std::vector<cl_I>> B;
    for (const auto& z : A) {
        std::vector<cl_I> r;
        for (int x : z) r.push_back((long)x);
        B.push_back(r);
    }
    const size_t zeilen = B.size(), spalten = B[0].size();
    size_t rg = 0;
    for (size_t c = 0; c < spalten && rg < zeilen; c++) {
        size_t q = rg;
        while (q < zeilen && cln::zerop(B[q][c])) q++;
        if (q == zeilen) continue;
        std::swap(B[q], B[rg]);
        for (size_t i = rg + 1; i < zeilen; i++) {
            const cl_I a = B[i][c], p = B[rg][c];
            for (size_t k = 0; k < spalten; k++) B[i][k] = B[i][k] * p - B[rg][k] * a;
        }
        rg++;
    }
    return (int)rg;
}

Matrix mit_rechts(const System& s)
{
    Matrix A = s.G;
    for (size_t e = 0; e < A.size(); e++) A[e].push_back(s.b[e]);
    return A;
}

TEST(Aufbau, ReduktionBehaeltRang)
{
    for (int m = 4; m <= 60; m++) {
        if (m % 6 == 0) continue;
        for (int familie = 0; familie <= 1; familie++) {
            const System voll = aufstellen(m, familie, false);
            const System red = aufstellen(m, familie, true);
            const Matrix Av = mit_rechts(voll), Ar = mit_rechts(red);
            ASSERT_EQ(rang(Ar), (int)Ar.size()) << "m = " << m;
            ASSERT_EQ(rang(Ar), rang(Av)) << "m = " << m;
            for (const auto& zeile : Av) {
                Matrix A = Ar;
                A.push_back(zeile);
                ASSERT_EQ(rang(A), (int)Ar.size()) << "m = " << m;
            }
        }
    }
}

} // namespace
