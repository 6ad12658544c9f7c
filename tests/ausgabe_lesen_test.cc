// What the reports share: reading through the core with the diagnosis on
// standard error, the printed forms of a value, the frame of a range report,
// and the direction classes.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <unistd.h>
#include <vector>

#include "bericht.h"

namespace {

// Runs f with standard error captured and returns what it wrote there.
template <class F> std::string stderr_von(F f)
{
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
}

// The reports read from the current directory: a scratch directory.
class Leser : public ::testing::Test {
protected:
    std::string alt, ordner;
    void SetUp() override
    {
        char vorlage[] = "/tmp/ausgabe_lesen_XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        ordner = vorlage;
        char puffer[4096];
        ASSERT_NE(getcwd(puffer, sizeof puffer), nullptr);
        alt = puffer;
        ASSERT_EQ(chdir(ordner.c_str()), 0);
    }
    void TearDown() override
    {
        EXPECT_EQ(chdir(alt.c_str()), 0);
        std::system(("rm -rf '" + ordner + "'").c_str());
    }
    void datei(const std::string& name, const std::string& inhalt)
    {
        FILE* f = fopen(name.c_str(), "w");
        fputs(inhalt.c_str(), f);
        fclose(f);
    }
};

TEST_F(Leser, HolenMeldetWasNichtVomWorkerIst)
{
    zusammenfassung z;
    tabellenpaar t;
    // Missing: no word.
    EXPECT_EQ(stderr_von([&] { EXPECT_EQ(zusammenfassung_holen(E_MIN, 8, &z), 0); }), "");
    EXPECT_EQ(stderr_von([&] { EXPECT_EQ(tabellen_holen(E_MIN, 8, &t), 0); }), "");
    // Read: no word.
    datei("e.min.8.txt", "m = 8\nminimum = 1/2\nCPU-Zeit = 0.007\n");
    EXPECT_EQ(stderr_von([&] { EXPECT_EQ(zusammenfassung_holen(E_MIN, 8, &z), 1); }), "");
    EXPECT_EQ(z.Z, 1u);
    // Not the worker's: named with what is wrong.
    datei("e.max.8.txt", "m = 10\nmaximum = 1/2\nCPU-Zeit = 0.007\n");
    EXPECT_EQ(stderr_von([&] { EXPECT_EQ(zusammenfassung_holen(E_MAX, 8, &z), 0); }),
              "ausgabe: e.max.8.txt: Zeile 1, Spalte 5: m = 10, der Dateiname nennt m = 8\n");
    datei("e.min.5.Z.txt", "1 1\n1\n");
    datei("e.min.5.N.txt", "1 1\n1 1\n");
    EXPECT_EQ(stderr_von([&] { EXPECT_EQ(tabellen_holen(E_MIN, 5, &t), 0); }),
              "ausgabe: e.min.5.Z.txt: Zeile 2, Spalte 2: Datei endet vor 2 x 2 Werten\n");
}

std::string gedruckt(void (*f)())
{
    testing::internal::CaptureStdout();
    f();
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

TEST(LeserWerte, DruckFormen)
{
    EXPECT_EQ(gedruckt([] { wert_drucken(2, 1, "\n"); }), "2\n");
    EXPECT_EQ(gedruckt([] { wert_drucken(1, 3, "\t\t"); }), "1/3\t\t");
    EXPECT_EQ(gedruckt([] { wert_drucken(0, 0, "\t"); }), "0/0\t");
    EXPECT_EQ(gedruckt([] { wert_drucken(4294967295u, 2147483648u, ""); }),
              "4294967295/2147483648");
    EXPECT_EQ(gedruckt([] { wert_drucken_latex(3, 2); }), "$\\frac{3}{2}$");
    EXPECT_EQ(gedruckt([] { wert_drucken_latex(2, 1); }), "2");
    EXPECT_EQ(gedruckt([] { wert_drucken_plot(3, 2); }), "1.50000000000000");
    EXPECT_EQ(gedruckt([] { wert_drucken_plot(2, 1); }), "2.00000000000000");
    EXPECT_EQ(gedruckt([] { wert_drucken_plot(4294967295u, 1); }), "4294967295.00000000000000");
    EXPECT_EQ(gedruckt([] { wert_drucken_plot(1, 3); }), "0.33333333333333");
    // Exact values: as they stand, and printed in full beyond 32 bits.
    EXPECT_EQ(gedruckt([] { clwert_drucken(cl_I(6), cl_I(4), 0); }), "6/4");
    EXPECT_EQ(gedruckt([] { clwert_drucken(cl_I(8), cl_I(1), 0); }), "8");
    EXPECT_EQ(gedruckt([] { clwert_drucken(cl_I(1), cl_I(4528467384UL), 0); }), "1/4528467384");
    EXPECT_EQ(gedruckt([] { clwert_drucken(cl_I(0), cl_I(0), 0); }), "0/0");
    EXPECT_EQ(gedruckt([] { clwert_drucken(cl_I(5), cl_I(2), 1); }), "\\frac{5}{2}");
    EXPECT_EQ(gedruckt([] { clwert_drucken(cl_I(7), cl_I(1), 1); }), "7");
}

TEST(LeserRichtungsklassen, Egalitaer)
{
    // The representative of direction i is the direction ggT(i + 1, m) - 1,
    // computed here with std::gcd.
    for (int m : {4, 5, 7, 8, 10, 11, 14, 15, 16, 20, 21, 25, 28, 30 + 5}) {
        int* s = richtungsklassen(m, 0);
        for (int i = 0; i < m / 2; i++) EXPECT_EQ(s[i], std::gcd(i + 1, m) - 1) << m << " " << i;
        free(s);
    }
}

TEST(LeserRichtungsklassen, VollstaendigEgalitaer)
{
    struct fall {
        int m;
        std::vector<int> liste;
    };
    // m = 8: the equations [0,0,0,1], [1,0,1,0], [0,2,0,0] keep columns 0
    // and 2 together; m = 10: the cosets of 2 separate every direction; a
    // prime: one equation, so all directions share one class as egalitaer.
    const fall faelle[] = {{8, {0, 1, 0, 3}}, {10, {0, 1, 2, 3, 4}}, {7, {0, 0, 0}}};
    for (const fall& f : faelle) {
        int* s = richtungsklassen(f.m, 1);
        EXPECT_EQ(std::vector<int>(s, s + f.m / 2), f.liste) << f.m;
        free(s);
    }
    // Every entry points to a representative no larger than itself, and the
    // classes refine the egalitaer ones.
    for (int m : {9, 14, 15, 20, 25, 35}) {
        int* s = richtungsklassen(m, 1);
        for (int i = 0; i < m / 2; i++) {
            EXPECT_LE(s[i], i);
            EXPECT_EQ(s[s[i]], s[i]);
            EXPECT_EQ(std::gcd(s[i] + 1, m), std::gcd(i + 1, m)) << m << " " << i;
        }
        free(s);
    }
}

TEST(Berichtsrahmen, KastenUndBereich)
{
    testing::internal::CaptureStdout();
    kasten_drucken({" a b ", NULL, "  c  "});
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "+-----+\n| a b |\n+-----+\n|  c  |\n+-----+\n");
    // The multiples of 6 are passed over unless asked for; the walk ends at
    // the largest int without wrapping.
    std::vector<int> gesehen;
    testing::internal::CaptureStdout();
    EXPECT_EQ(bereich_durchlaufen({}, "kopf\n", 4, 13, [&](int m) { gesehen.push_back(m); }), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "kopf\n");
    EXPECT_EQ(gesehen, (std::vector<int>{4, 5, 7, 8, 9, 10, 11, 13}));
    gesehen.clear();
    bereich_durchlaufen({}, "", 5, 7, [&](int m) { gesehen.push_back(m); }, SECHSER_MIT);
    EXPECT_EQ(gesehen, (std::vector<int>{5, 6, 7}));
    gesehen.clear();
    bereich_durchlaufen({}, "", INT_MAX - 2, INT_MAX, [&](int m) { gesehen.push_back(m); });
    EXPECT_EQ(gesehen, (std::vector<int>{INT_MAX - 2, INT_MAX}));
}

} // namespace
