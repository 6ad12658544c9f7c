// The core built with the machine-integer limit lowered to 4096: the checked
// operations at that limit, and whole solves in which iterations fall back to
// cl_I between iterations decided in machine integers, against the optima
// that the worker wrote before the fast path existed.
#include "kern.h"
#include "simplex/simplex_intern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

static_assert(schnellgrenze == 4096, "this test needs the core of kern_grenze");

TEST(Schnellweg, OperationenAnDerGrenze)
{
    struct Fall {
        char op;
        int64_t a, b, ergebnis;  // ergebnis unused when ueber
        bool ueber;
    };
    const std::vector<Fall> faelle = {
        {'*', 64, 64, 4096, false},    {'*', 64, 65, 0, true},
        {'*', -64, 64, -4096, false},  {'*', -64, -65, 0, true},
        {'+', 4000, 96, 4096, false},  {'+', 4000, 97, 0, true},
        {'+', -4000, -97, 0, true},    {'-', -4000, 96, -4096, false},
        {'-', -4000, 97, 0, true},     {'-', 4096, 4096, 0, false},
        {'*', INT64_MAX, 2, 0, true},  {'+', INT64_MAX, 1, 0, true},
        {'-', INT64_MIN, 1, 0, true},
    };
    for (const Fall& f : faelle) {
        ueberlauf = false;
        const maschinenzahl a = f.a, b = f.b;
        const maschinenzahl r = f.op == '*' ? a * b : f.op == '+' ? a + b : a - b;
        EXPECT_EQ(ueberlauf, f.ueber) << f.a << f.op << f.b;
        if (!f.ueber) {
            EXPECT_EQ(r.w, f.ergebnis) << f.a << f.op << f.b;
        }
    }
    // Normal form as kuerze gives it for cl_I; a zero denominator is a fault,
    // asserted as for cl_I.
    const std::vector<std::vector<int64_t>> brueche = {
        {6, -4}, {-6, 4}, {0, -7}, {1, -3}, {-12, -18}, {4095, 4095}, {7, 1}};
    for (const auto& f : brueche) {
        ueberlauf = false;
        maschinenzahl z = f[0], n = f[1];
        cl_I Z = f[0], N = f[1];
        kuerze(&z, &n);
        kuerze(&Z, &N);
        EXPECT_EQ(cl_I((long long)z.w), Z) << f[0] << "/" << f[1];
        EXPECT_EQ(cl_I((long long)n.w), N) << f[0] << "/" << f[1];
        EXPECT_FALSE(ueberlauf);
    }
    maschinenzahl z = 3, n = 0;
    EXPECT_DEATH(kuerze(&z, &n), "kuerze_maschinenzahl.cc:[0-9]+: failed assertion `b->w != 0'");
}

// One line of a stored table: row r of FAMILIE.ART.25.{Z,N}.txt.
std::vector<long> tabellenzeile(const std::string& datei, int r)
{
    std::ifstream f(datei);
    std::string zeile;
    for (int i = 0; i <= r; i++) std::getline(f, zeile);
    std::istringstream s(zeile);
    std::vector<long> werte;
    long w;
    while (s >> w) werte.push_back(w);
    return werte;
}

// m = 25, egalitarian: the start vertex of the plain driver, then every
// direction minimised and maximised from the basis the solve before left.
// Each optimum w_r equals the diagonal cell of the fixture (written by the
// worker at commit 0b0849b); some solve has iterations of both kinds.
TEST(Schnellweg, RueckfallMittenImLoesen)
{
    const int m = 25;
    dimension dimU, dimG;
    koeffizient** U = ungleichungsmatrix(m, &dimU);
    koeffizient* b = NULL;
    koeffizient** G = gleichungssystem(m, 0, &b, &dimG);
    gleichungen_reduzieren(&G, &b, &dimG);
    const int n = dimU.spalten;
    std::vector<int> z(n);
    const int l = linearunabhaengigespalten(G, dimG, z.data());
    const int32_t dimbasis = l + dimU.zeilen;
    std::vector<int32_t> basis;
    for (int i = 0; i < l; i++) basis.push_back(z[i]);
    for (int k = 0; k < dimU.zeilen; k++) basis.push_back(n + k);
    std::vector<koeffizient> c(n, 0);
    int start = 0;
    while (std::find(z.begin(), z.begin() + l, start) != z.begin() + l) start++;
    c[start] = -1;
    cl_I* xZ = clvektor_anlegen(n);
    cl_I* xN = clvektor_anlegen(n);
    int32_t schritte = 0;
    ASSERT_EQ(dualersimplex(c.data(), U, dimU, G, b, dimG, basis.data(), dimbasis, xZ,
                            xN, &schritte),
              0);

    bool gemischt = false;
    for (const char* art : {"min", "max"}) {
        const std::string stamm =
            std::string(QUELLEN) + "/tests/daten/pfad/e.25/e." + art + ".25.";
        for (int r = 0; r < n; r++) {
            std::fill(c.begin(), c.end(), 0);
            c[r] = art[1] == 'i' ? -1 : 1;
            const int64_t schnell = schnell_gerechnet, exakt = exakt_gerechnet;
            ASSERT_EQ(simplex(c.data(), U, dimU, G, b, dimG, basis.data(), dimbasis, xZ,
                              xN, &schritte, 50000),
                      0);
            gemischt = gemischt ||
                       (schnell_gerechnet > schnell && exakt_gerechnet > exakt);
            const std::vector<long> Z = tabellenzeile(stamm + "Z.txt", r);
            const std::vector<long> N = tabellenzeile(stamm + "N.txt", r);
            ASSERT_EQ((int)Z.size(), n);
            EXPECT_EQ(xZ[r], Z[r]) << art << " Richtung " << r;
            EXPECT_EQ(xN[r], N[r]) << art << " Richtung " << r;
        }
    }
    EXPECT_TRUE(gemischt);
    clvektor_freigeben(xZ);
    clvektor_freigeben(xN);
    free(b);
    koeffizientenmatrix_freigeben(G);
    koeffizientenmatrix_freigeben(U);
}

}  // namespace
