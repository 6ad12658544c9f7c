// Parts of the primal iterations on the systems of real m.
// The inverse of the basis system kept in machine integers (A = s adj B,
// D = s det B), carried over long runs of exchanges of all four kinds: after
// every exchange the test builds the basis system itself and checks B A = D I
// in cl_I, D against its own determinant (fraction elimination in cl_RA), and
// that the inverse is dropped exactly when the new basis system is singular
// and set up again when it is regular, and dropped after an exchange that
// did not carry it over.
// The ratio test at a degenerate vertex against the full ratio test, on basic
// values with many zeros.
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

// The basis system as the simplex routines set it up: the equations, then the
// tight rows in N2 order, over the B1 columns.
std::vector<std::vector<int>> basissystem(const simplexarbeit& a, koeffizient** U,
                                          dimension d, koeffizient** G,
                                          dimension dimG)
{
    std::vector<std::vector<int>> B;
    for (int32_t i = 0; i < dimG.zeilen + a.dimN2; i++) {
        const koeffizient* zeile =
            i < dimG.zeilen ? G[i] : U[a.N2[i - dimG.zeilen] - d.spalten];
        B.emplace_back();
        for (int32_t l = 0; l < a.dimB1; l++) B.back().push_back(zeile[a.B1[l]]);
    }
    return B;
}

cl_RA determinante(std::vector<std::vector<int>> B)
{
    const size_t n = B.size();
    std::vector<std::vector<cl_RA>> M(n);
    for (size_t i = 0; i < n; i++)
        for (int v : B[i]) M[i].push_back(v);
    cl_RA det = 1;
    for (size_t k = 0; k < n; k++) {
        size_t p = k;
        while (p < n && cln::zerop(M[p][k])) p++;
        if (p == n) return 0;
        if (p != k) {
            std::swap(M[p], M[k]);
            det = -det;
        }
        det = det * M[k][k];
        for (size_t i = k + 1; i < n; i++) {
            const cl_RA f = M[i][k] / M[k][k];
            for (size_t j = k; j < n; j++) M[i][j] = M[i][j] - f * M[k][j];
        }
    }
    return det;
}

// B A = D I with D = +-faktor det B, and no entry of A larger than the bound
// kept with it.
void inverse_pruefen(const simplexarbeit& a, const std::vector<std::vector<int>>& B,
                     const cl_RA& det, int64_t faktor)
{
    const basisinverse& I = a.inverse;
    const int32_t n = (int32_t)B.size();
    ASSERT_EQ(I.n, n);
    const cl_RA D = cl_RA((long long)I.D), soll = (long long)faktor * det;
    EXPECT_TRUE(D == soll || D == -soll);
    for (int32_t i = 0; i < n; i++)
        for (int32_t k = 0; k < n; k++) {
            ASSERT_LE(betrag(I.A[(size_t)i * I.kapazitaet + k]), I.schranke)
                << "A[" << i << "][" << k << "]";
            cl_I S = 0;
            for (int32_t l = 0; l < n; l++)
                S = S + cl_I(B[i][l]) * cl_I((long long)I.A[(size_t)l * I.kapazitaet + k]);
            ASSERT_EQ(S, i == k ? cl_I((long long)I.D) : cl_I(0))
                << "(B A)[" << i << "][" << k << "]";
        }
}

// The system of one m and family with a work state on a basis of every
// structural column and the slacks of the last rows.
struct Stand {
    dimension d, dimG;
    koeffizient **U, **G, *b = NULL;
    simplexarbeit a;
    Stand(int m, int voll)
    {
        U = ungleichungsmatrix(m, &d);
        G = gleichungssystem(m, voll, &b, &dimG);
        gleichungen_reduzieren(&G, &b, &dimG);
        std::vector<int32_t> basis;
        for (int32_t j = 0; j < d.spalten; j++) basis.push_back(j);
        for (int32_t k = d.spalten - dimG.zeilen; k < d.zeilen; k++)
            basis.push_back(d.spalten + k);
        simplexarbeit_anlegen(&a, U, d, dimG, basis.data(), (int32_t)basis.size(), true,
                              __FILE__, __LINE__);
    }
    ~Stand()
    {
        simplexarbeit_freigeben(&a);
        koeffizientenmatrix_freigeben(U);
        koeffizientenmatrix_freigeben(G);
        free(b);
    }
};

TEST(Basisinverse, UeberVieleAustausche)
{
    // The inverse as set up and times 2^20, 2^36 and the largest factor in
    // range: the updates reach past 2^51, where they are no longer computed
    // in double, past 64 bits, and for the largest factor the sums with A.
    // Counted: updates by kind (slack for slack, column for column, growing,
    // shrinking), updates refused as singular, set-ups, and for the largest
    // factor the updates kept.
    int nachgefuehrt[4] = {0, 0, 0, 0}, singulaer = 0, aufgestellt = 0, vorbei = 0;
    int amRand = 0;
    for (int64_t faktor : {(int64_t)1, (int64_t)1 << 20, (int64_t)1 << 36, (int64_t)0}) {
        for (int m : {11, 13, 16, 20, 25}) {
            for (int voll : {0, 1}) {
                SCOPED_TRACE("m = " + std::to_string(m) + (voll ? " voll" : " egalitaer") +
                             ", Faktor " + std::to_string(faktor));
                Stand st(m, voll);
                const dimension d = st.d, dimG = st.dimG;
                koeffizient **U = st.U, **G = st.G;
                simplexarbeit& a = st.a;
                basisinverse& I = a.inverse;
                auto B = basissystem(a, U, d, G, dimG);
                cl_RA det = determinante(B);
                int64_t jetzt = 1;  // the factor of the inverse now
                ASSERT_EQ(inverse_aufstellen(&a, U, d, G, dimG), !cln::zerop(det));
                if (I.gueltig) {
                    jetzt = inverse_skalieren(&a, faktor);
                    inverse_pruefen(a, B, det, jetzt);
                }

                uint32_t zufall = 12345u + (uint32_t)m;
                for (int schritt = 0; schritt < 600; schritt++) {
                    zufall = zufall * 1103515245u + 12345u;
                    const int32_t e =
                        (int32_t)((zufall >> 8) % (uint32_t)(a.dimN1 + a.dimN2));
                    zufall = zufall * 1103515245u + 12345u;
                    const int32_t p =
                        (int32_t)((zufall >> 8) % (uint32_t)(a.dimB1 + a.dimB2));
                    const int art = e >= a.dimN1 && p >= a.dimB1 ? 0
                                    : e < a.dimN1 && p < a.dimB1 ? 1
                                    : e < a.dimN1                ? 2
                                                                 : 3;
                    const bool vorher = I.gueltig;
                    inverse_nachfuehren(&a, U, d, G, dimG, e, p);
                    basisaustausch(&a, e, p);
                    B = basissystem(a, U, d, G, dimG);
                    det = determinante(B);
                    const bool regulaer = !cln::zerop(det);
                    if (vorher && faktor == 0) {
                        // values may leave the range: dropped then
                        EXPECT_TRUE(regulaer || !I.gueltig) << "schritt " << schritt;
                        if (I.gueltig) amRand++;
                    } else if (vorher) {
                        EXPECT_EQ(I.gueltig, regulaer) << "schritt " << schritt;
                        if (regulaer) nachgefuehrt[art]++;
                        else singulaer++;
                    }
                    if (!I.gueltig && regulaer) {
                        ASSERT_TRUE(inverse_aufstellen(&a, U, d, G, dimG));
                        jetzt = inverse_skalieren(&a, faktor);
                        aufgestellt++;
                    }
                    if (!regulaer) {
                        EXPECT_FALSE(inverse_aufstellen(&a, U, d, G, dimG));
                    }
                    if (I.gueltig) inverse_pruefen(a, B, det, jetzt);
                    if (HasFatalFailure()) return;
                }
                // An exchange that passes the inverse by (as the clearing stage
                // of simplex_weiter makes them) leaves it behind for good.
                if (I.gueltig || inverse_aufstellen(&a, U, d, G, dimG)) {
                    basisaustausch(&a, 0, 0);
                    inverse_nachfuehren(&a, U, d, G, dimG, 0, 0);
                    basisaustausch(&a, 0, 0);
                    EXPECT_FALSE(I.gueltig);
                    vorbei++;
                }
            }
        }
    }
    EXPECT_GT(amRand, 0);
    for (int art = 0; art < 4; art++) EXPECT_GT(nachgefuehrt[art], 0) << "art " << art;
    EXPECT_GT(singulaer, 0);
    EXPECT_GT(aufgestellt, 0);
    EXPECT_GT(vorbei, 0);
}

// The list of zero slacks (and the count of negative ones) follows the basic
// values taken over, but not values left by an overflow of the slacks in
// machine integers: they are no basic values, and the list serves the exact
// values as well.
TEST(Primalschritt, NullschlupfNachUeberlauf)
{
    Stand st(13, 0);
    simplexarbeit& a = st.a;
    simplexzahlen<maschinenzahl>& z = a.schnell;
    // the value of B1 position l times wert (1, -1, 0 in turn)
    auto uebernehmen = [&](int64_t wert) {
        for (int32_t l = 0; l < a.dimB1; l++) {
            z.lsZ[0][l] = (1 - l % 3) * wert;
            z.lsN[0][l] = 1;
        }
        ueberlauf = false;
        basiswerte_uebernehmen<maschinenzahl>(&a, st.U, st.d, 0);
        const bool ueber = ueberlauf;
        ueberlauf = false;
        return ueber;
    };
    // all values 0: every basic slack is 0
    ASSERT_FALSE(uebernehmen(0));
    EXPECT_EQ((int32_t)a.nullschlupf.size(), a.dimB2);
    EXPECT_EQ(a.negativ, 0);
    // small values: slacks of value 0, and negative ones
    ASSERT_FALSE(uebernehmen(1));
    const std::vector<int32_t> liste = a.nullschlupf, stellen = a.nullstelle;
    const int32_t negativ = a.negativ;
    ASSERT_LT((int32_t)liste.size(), a.dimB2);
    ASSERT_GT(negativ, 0);
    // values whose slacks leave 64 bits
    ASSERT_TRUE(uebernehmen((int64_t)1 << 62));
    EXPECT_EQ(a.nullschlupf, liste);
    EXPECT_EQ(a.nullstelle, stellen);
    EXPECT_EQ(a.negativ, negativ);
}

// One row of an update, x := (f x - g y) / D, on either side of the bound
// below which it is computed in double. With x = D a + g u and y = f u the
// quotients are f a: each must come out exact, the result false exactly when
// one leaves the machine range, and the OR of the new entries' magnitude bits
// reported.
TEST(Basisinverse, ZeileNachfuehren)
{
    struct Fall {
        int64_t f, g, D;
        std::vector<int64_t> a, u;
        bool passt;
    };
    const int64_t z = 1;
    const std::vector<Fall> faelle = {
        // small values, D even and odd, of either sign
        {7, -3, 2, {0, 1, -1, 5, -1000}, {4, -6, 0, 10, 2}, true},
        {1, 1, -1, {3, -3, 0, 77}, {-5, 5, 9, 0}, true},
        {3, 2, -1234567, {33333337, -33333331, 1}, {1000003, -999983, 7}, true},
        // terms close to 2^51, still exact in double
        {1, 1, 3, {(z << 48) - 7, -(z << 48) + 5}, {(z << 49) - 5, -(z << 49) + 11}, true},
        // products past 2^53 that are not exact in double
        {5, 1, 7, {(z << 49) + 1, -(z << 49) - 3}, {2, -6}, true},
        {-5, 3, 2, {(z << 51) + 1, -(z << 51) - 3}, {1, -1}, true},
        // products past 64 bits, quotients within
        {(z << 40) + 1, 3, (z << 21) * 5, {z << 20, -12345}, {1, -1}, true},
        // a quotient past 64 bits
        {z << 40, 1, 1, {z << 30, 1}, {0, 0}, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE("f = " + std::to_string(fall.f) + ", D = " + std::to_string(fall.D));
        const int32_t n = (int32_t)fall.a.size();
        std::vector<int64_t> x(n), y(n);
        std::vector<double> yd(n);
        uint64_t sx = 0, sy = 0;
        for (int32_t k = 0; k < n; k++) {
            x[k] = fall.D * fall.a[k] + fall.g * fall.u[k];
            y[k] = fall.f * fall.u[k];
            yd[k] = (double)y[k];
            sx = std::max(sx, betrag(x[k]));
            sy = std::max(sy, betrag(y[k]));
        }
        uint64_t bits = 0;
        const bool passt = zeile_nachfuehren(x.data(), y.data(), yd.data(), n, fall.f, fall.g,
                                             sx, sy, genauer_teiler(fall.D), &bits);
        EXPECT_EQ(passt, fall.passt);
        if (!fall.passt) continue;
        for (int32_t k = 0; k < n; k++) {
            EXPECT_TRUE((__int128)x[k] == (__int128)fall.f * fall.a[k])
                << "k = " << k << ": " << x[k];
            EXPECT_EQ(betragsbits(x[k]) & ~bits, 0u) << "k = " << k;
        }
    }
}

// Whenever quotiententest_entartet decides, quotiententest decides the same;
// both ways of deciding (a B1 position of value 0, a slack of value 0) occur,
// with ties among several candidates.
TEST(Primalschritt, EntarteterQuotiententestWieDerVolle)
{
    int ausB1 = 0, ausB2 = 0, offen = 0;
    for (int m : {11, 16, 20, 25}) {
        SCOPED_TRACE("m = " + std::to_string(m));
        Stand st(m, 0);
        const dimension d = st.d;
        koeffizient** U = st.U;
        simplexarbeit& a = st.a;
        const int32_t n = d.spalten;
        simplexzahlen<cl_I>& z = a.exakt;
        uint32_t zufall = 777u + (uint32_t)m;
        auto wuerfeln = [&](uint32_t k) {
            zufall = zufall * 1103515245u + 12345u;
            return (zufall >> 8) % k;
        };
        for (int versuch = 0; versuch < 2000; versuch++) {
            // basic values: mostly 0, some positive, rarely negative; the
            // slack values follow from the rows
            for (int32_t l = 0; l < n; l++) {
                const uint32_t w = wuerfeln(10);
                z.lsZ[0][l] = w < 6 ? 0 : w < 9 ? (int)w - 5 : versuch % 7 == 0 ? -1 : 1;
                z.lsN[0][l] = w == 8 ? 2 : 1;
                kuerze(&z.lsZ[0][l], &z.lsN[0][l]);
            }
            basiswerte_uebernehmen<cl_I>(&a, U, d, 0);
            // representation of an entering slack: entries in -2 .. 2, in
            // every other case none > 0 on a B1 position of value 0
            for (int32_t l = 0; l < n; l++) {
                z.xbZB1[l] = (int)wuerfeln(5) - 2;
                if (versuch % 2 && cln::zerop(z.xbZ[l]) && cln::plusp(z.xbZB1[l]))
                    z.xbZB1[l] = -z.xbZB1[l];
                z.xbNB1[l] = 1;
            }
            const int32_t j = a.N2[wuerfeln((uint32_t)a.dimN2)];
            const int32_t p = quotiententest_entartet<cl_I>(&a, U, d, j);
            schlupfwerte<cl_I>(&a, U, d, j);
            const int32_t voll = quotiententest<cl_I>(&a, d, false, 0, 0);
            if (p < 0) {
                offen++;
                continue;
            }
            EXPECT_EQ(p, voll) << "versuch " << versuch;
            if (p < a.dimB1) ausB1++;
            else ausB2++;
        }
    }
    EXPECT_GT(ausB1, 20);
    EXPECT_GT(ausB2, 20);
    EXPECT_GT(offen, 20);
}

}  // namespace
