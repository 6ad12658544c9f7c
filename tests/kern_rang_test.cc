// linearunabhaengigespalten: the chosen columns and their order on the
// systems of the weight families, and the count against a rank computed
// another way (elimination modulo two large primes).
#include "kern.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

typedef std::vector<std::vector<int>> Matrix;

int64_t potenz(int64_t a, int64_t e, int64_t p)
{
    int64_t r = 1;
    a %= p;
    while (e > 0) {
        if (e & 1) r = (__int128)r * a % p;
        a = (__int128)a * a % p;
        e >>= 1;
    }
    return r;
}

int rang_modulo(const Matrix& A, int64_t p)
{
    if (A.empty()) return 0;
    std::vector<std::vector<int64_t>> B;
    for (const auto& z : A) {
        std::vector<int64_t> r;
        for (int x : z) r.push_back(((x % p) + p) % p);
        B.push_back(r);
    }
    const size_t zeilen = B.size(), spalten = B[0].size();
    size_t rang = 0;
    for (size_t c = 0; c < spalten && rang < zeilen; c++) {
        size_t q = rang;
        while (q < zeilen && B[q][c] == 0) q++;
        if (q == zeilen) continue;
        std::swap(B[q], B[rang]);
        const int64_t inv = potenz(B[rang][c], p - 2, p);
        for (size_t i = rang + 1; i < zeilen; i++) {
            const int64_t f = (__int128)B[i][c] * inv % p;
            for (size_t k = c; k < spalten; k++)
                B[i][k] = ((B[i][k] - (__int128)f * B[rang][k]) % p + p) % p;
        }
        rang++;
    }
    return (int)rang;
}

// Rank over the rationals: a rank modulo a prime never exceeds it, and two
// large primes make a smaller value practically impossible.
int rang(const Matrix& A)
{
    const int r1 = rang_modulo(A, 2147483647), r2 = rang_modulo(A, 1000000007);
    return r1 > r2 ? r1 : r2;
}

Matrix spalten_auswahl(const Matrix& A, const std::vector<int>& spalten)
{
    Matrix B;
    for (const auto& z : A) {
        std::vector<int> r;
        for (int c : spalten) r.push_back(z[c]);
        B.push_back(r);
    }
    return B;
}

// Runs the routine on A; the list has a guard entry after its end.
std::vector<int> unabhaengig(const Matrix& A, int spalten, int* anzahl)
{
    const dimension d = {(int32_t)A.size(), spalten};
    koeffizient** M = koeffizientenmatrix_anlegen(d);
    for (size_t i = 0; i < A.size(); i++)
        for (int k = 0; k < spalten; k++) M[i][k] = (koeffizient)A[i][k];
    std::vector<int> z(spalten + 1, 12345);
    *anzahl = linearunabhaengigespalten(M, d, z.data());
    koeffizientenmatrix_freigeben(M);
    EXPECT_EQ(z[spalten], 12345) << "wrote past the list";
    z.pop_back();
    return z;
}

Matrix als_matrix(koeffizient** G, dimension d)
{
    Matrix A;
    for (int i = 0; i < d.zeilen; i++) A.push_back(std::vector<int>(G[i], G[i] + d.spalten));
    return A;
}

Matrix system(int m, int familie, std::vector<int>* b)
{
    koeffizient* rechts;
    dimension d;
    koeffizient** G = gleichungssystem(m, familie, &rechts, &d);
    const Matrix A = als_matrix(G, d);
    b->assign(rechts, rechts + d.zeilen);
    koeffizientenmatrix_freigeben(G);
    free(rechts);
    return A;
}

// The transposed [G | b]: one column per equation.
Matrix transponiert_mit_rechts(const Matrix& G, const std::vector<int>& b)
{
    const size_t n = G[0].size();
    Matrix H(n + 1, std::vector<int>(G.size()));
    for (size_t e = 0; e < G.size(); e++) {
        for (size_t k = 0; k < n; k++) H[k][e] = G[e][k];
        H[n][e] = b[e];
    }
    return H;
}

TEST(Rang, Beispiele)
{
    const struct {
        int m, familie;
        bool transponiert;
        int rang;
        std::vector<int> z;
    } faelle[] = {
        {8, 0, true, 3, {0, 1, 2}},          {8, 1, true, 3, {0, 2, 1}},
        {10, 1, true, 4, {0, 1, 2, 3, -1}},  {15, 1, true, 4, {0, 3, 2, 1, -1}},
        {8, 0, false, 3, {0, 1, 3, -1}},     {10, 0, false, 3, {0, 1, 4, -1, -1}},
        {10, 1, false, 4, {0, 1, 2, 4, -1}},
    };
    for (const auto& f : faelle) {
        std::vector<int> b;
        Matrix A = system(f.m, f.familie, &b);
        if (f.transponiert) A = transponiert_mit_rechts(A, b);
        int anzahl;
        EXPECT_EQ(unabhaengig(A, A[0].size(), &anzahl), f.z)
            << "m = " << f.m << ", family " << f.familie << ", transposed " << f.transponiert;
        EXPECT_EQ(anzahl, f.rang);
    }
}

// Small matrices with a known rank, among them one where every remaining
// column is either all zero or all non-zero, and the empty shapes.
TEST(Rang, KleineMatrizen)
{
    const struct {
        Matrix A;
        int spalten, rang;
    } faelle[] = {
        {{{0, 1, 1}, {0, 1, 2}}, 3, 2},
        {{{0, 0}, {0, 0}, {0, 0}}, 2, 0},
        {{{0, 0, 0}}, 3, 0},
        {{{0, 0, 5}}, 3, 1},
        {{{1}, {2}, {3}}, 1, 1},
        {{{0}, {0}, {4}}, 1, 1},
        {{{1, 2}, {2, 4}, {3, 6}}, 2, 1},
        {{{1, 1, 1}, {1, 1, 1}, {1, 2, 3}}, 3, 2},
        {{{0, 0, 1, 1}, {0, 0, 1, 2}, {0, 0, 3, 3}}, 4, 2},
        {{}, 3, 0},
    };
    for (const auto& f : faelle) {
        int anzahl;
        const std::vector<int> z = unabhaengig(f.A, f.spalten, &anzahl);
        EXPECT_EQ(anzahl, f.rang);
        for (int k = anzahl; k < f.spalten; k++) EXPECT_EQ(z[k], -1);
        if (!f.A.empty()) {
            EXPECT_EQ(rang(spalten_auswahl(f.A, std::vector<int>(z.begin(), z.begin() + anzahl))),
                      anzahl);
        }
    }
}

// For every admissible m: the count is the rank and the listed columns are
// distinct and independent, on G, on the transposed [G | b] and on the reduced
// G of both families.
TEST(Rang, SystemeGegenRang)
{
    for (int m = 4; m <= 200; m++) {
        if (m % 6 == 0) continue;
        for (int familie = 0; familie <= 1; familie++) {
            std::vector<int> b;
            const Matrix G = system(m, familie, &b);
            const Matrix H = transponiert_mit_rechts(G, b);

            koeffizient* rb;
            dimension dr;
            koeffizient** R = gleichungssystem(m, familie, &rb, &dr);
            gleichungen_reduzieren(&R, &rb, &dr);
            const Matrix Gr = als_matrix(R, dr);
            koeffizientenmatrix_freigeben(R);
            free(rb);

            for (const Matrix* A : {&G, &H, &Gr}) {
                const int spalten = (int)(*A)[0].size();
                int anzahl;
                const std::vector<int> z = unabhaengig(*A, spalten, &anzahl);
                ASSERT_EQ(anzahl, rang(*A)) << "m = " << m << ", family " << familie;
                std::vector<bool> gesehen(spalten, false);
                for (int k = 0; k < anzahl; k++) {
                    ASSERT_GE(z[k], 0);
                    ASSERT_LT(z[k], spalten);
                    ASSERT_FALSE(gesehen[z[k]]) << "column listed twice, m = " << m;
                    gesehen[z[k]] = true;
                }
                for (int k = anzahl; k < spalten; k++) ASSERT_EQ(z[k], -1);
                ASSERT_EQ(rang(spalten_auswahl(*A, std::vector<int>(z.begin(), z.begin() + anzahl))),
                          anzahl)
                    << "m = " << m << ", family " << familie;
            }
        }
    }
}

} // namespace
