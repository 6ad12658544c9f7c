// The reader of the result files: summaries, the four end-test variants of
// the tables, the checks on what fscanf matched and on the 32-bit range,
// the printed forms of a value, and the direction classes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "lesen.h"

namespace {

class Leser : public ::testing::Test {
protected:
    std::string ordner;
    void SetUp() override
    {
        char vorlage[] = "/tmp/ausgabe_lesen_XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        ordner = vorlage;
    }
    void TearDown() override { std::system(("rm -rf '" + ordner + "'").c_str()); }
    std::string datei(const std::string& name, const std::string& inhalt)
    {
        const std::string pfad = ordner + "/" + name;
        FILE* f = fopen(pfad.c_str(), "w");
        fputs(inhalt.c_str(), f);
        fclose(f);
        return pfad;
    }
};

TEST(LeserDateinamen, AlleArtenUndTeile)
{
    char name[DATEINAME_GROESSE];
    dateiname_bilden(name, E_MIN, 7, ZUSAMMENFASSUNG);
    EXPECT_STREQ(name, "e.min.7.txt");
    dateiname_bilden(name, E_MAX, 10, ZAEHLERTABELLE);
    EXPECT_STREQ(name, "e.max.10.Z.txt");
    dateiname_bilden(name, VE_MIN, 11, NENNERTABELLE);
    EXPECT_STREQ(name, "ve.min.11.N.txt");
    // The longest name: a ve.max table of a ten-digit m.
    dateiname_bilden(name, VE_MAX, 2147483647, ZAEHLERTABELLE);
    EXPECT_STREQ(name, "ve.max.2147483647.Z.txt");
    EXPECT_TRUE(ergebnisart_minimum(VE_MIN));
    EXPECT_FALSE(ergebnisart_minimum(E_MAX));
}

TEST_F(Leser, ZusammenfassungVollstaendig)
{
    const std::string p = datei("s", "m = 8\nmaximum = 4294967295/3\nCPU-Zeit = 12.050\n");
    zusammenfassung z;
    ASSERT_EQ(zusammenfassung_lesen(p.c_str(), 0, "!feof(file1)",
                                    ENDTEST_NACH_SCHRANKE | MIT_ZEIT, &z), 1);
    EXPECT_EQ(z.m, 8);
    EXPECT_EQ(z.Z, 4294967295u);
    EXPECT_EQ(z.N, 3u);
    EXPECT_EQ(z.sekunden, 12);
    EXPECT_EQ(z.tausendstel, 50);
    EXPECT_DOUBLE_EQ(z.zeit, 12.05);
}

TEST_F(Leser, ZusammenfassungFehltOderPasstNicht)
{
    zusammenfassung z;
    EXPECT_EQ(zusammenfassung_lesen((ordner + "/fehlt").c_str(), 1, "x", 0, &z), 0);
    // Lines that do not match the forms: the summary counts as missing, and
    // nothing of it is handed on.
    const char* kaputt[] = {
        "m = 8\nmaximum = 1/2\n",          // the wrong kind
        "m = 8\nminimum = 1/x\n",          // a token instead of a number
        "m = 8\nminimum: 1/2\n",           // a different line
        "m = acht\nminimum = 1/2\n",       // no m
        "m = 99999999999\nminimum = 1/2\n" // an m beyond int
    };
    for (const char* inhalt : kaputt) {
        const std::string p = datei("s", inhalt);
        z.Z = 7;
        EXPECT_EQ(zusammenfassung_lesen(p.c_str(), 1, "!feof(file1)", 0, &z), 0) << inhalt;
        EXPECT_EQ(z.Z, 0u);
        EXPECT_EQ(z.N, 0u);
    }
    // The time line is checked only where it is read.
    const std::string p = datei("s", "m = 8\nminimum = 1/2\nCPU-Zeit = 0,300\n");
    EXPECT_EQ(zusammenfassung_lesen(p.c_str(), 1, "!feof(file1)", 0, &z), 1);
    EXPECT_EQ(zusammenfassung_lesen(p.c_str(), 1, "!feof(file1)", MIT_ZEIT, &z), 0);
}

TEST_F(Leser, ZusammenfassungEndetFrueh)
{
    zusammenfassung z;
    const std::string eine = datei("eine", "m = 8\n");
    EXPECT_DEATH(zusammenfassung_lesen(eine.c_str(), 1, "!feof(file3)", 0, &z),
                 "failed assertion `!feof\\(file3\\)'");
    const std::string leer = datei("leer", "");
    EXPECT_DEATH(zusammenfassung_lesen(leer.c_str(), 1, "!feof(file1)", 0, &z),
                 "failed assertion `!feof\\(file1\\)'");
    // Two lines: an end only where the report tests after the bound line.
    const std::string zwei = datei("zwei", "m = 8\nminimum = 1/2\n");
    EXPECT_EQ(zusammenfassung_lesen(zwei.c_str(), 1, "!feof(file1)", 0, &z), 1);
    EXPECT_EQ(z.N, 2u);
    EXPECT_DEATH(zusammenfassung_lesen(zwei.c_str(), 1, "!feof(file2)",
                                       ENDTEST_NACH_SCHRANKE | MIT_ZEIT, &z),
                 "failed assertion `!feof\\(file2\\)'");
    // A required summary that is missing, or that does not match.
    EXPECT_DEATH(zusammenfassung_lesen((ordner + "/fehlt").c_str(), 1, "!feof(ausgabefile)",
                                       PFLICHT, &z),
                 "failed assertion `ausgabefile != NULL'");
    const std::string falsch = datei("falsch", "m = 8\nminimum = a/b\nCPU-Zeit = 1.000\n");
    EXPECT_EXIT(zusammenfassung_lesen(falsch.c_str(), 1, "!feof(ausgabefile)",
                                      PFLICHT | MIT_ZEIT, &z),
                ::testing::ExitedWithCode(1), "falsch");
}

TEST_F(Leser, WertUeber32Bit)
{
    zusammenfassung z;
    // 2^32, 2^64 (beyond unsigned long) and a negative value: refused, the
    // message names the file.
    const char* zahlen[] = {"4294967296", "18446744073709551616", "-1"};
    for (const char* zahl : zahlen) {
        const std::string p = datei("gross", std::string("m = 8\nminimum = 1/") + zahl + "\n");
        EXPECT_EXIT(zusammenfassung_lesen(p.c_str(), 1, "!feof(file1)", 0, &z),
                    ::testing::ExitedWithCode(1), "gross.*4294967295")
            << zahl;
    }
    const std::string Z = datei("Z", "1\t4294967296\n1\t1\n");
    const std::string N = datei("N", "1\t1\n1\t1\n");
    tabellenleser t;
    ASSERT_EQ(tabellen_oeffnen(&t, Z.c_str(), N.c_str(), 2, GEZAEHLT, "", "", 0), 1);
    uint32_t a, b;
    EXPECT_EQ(tabellen_zelle(&t, &a, &b), 1);
    EXPECT_EXIT(tabellen_zelle(&t, &a, &b), ::testing::ExitedWithCode(1), "/Z: ");
    tabellen_schliessen(&t);
}

// Reads all n*n cells with the given variant; returns the numerators and
// denominators in reading order.
std::vector<uint32_t> alle_zellen(const std::string& Z, const std::string& N, int n,
                                  endtestvariante v)
{
    tabellenleser t;
    EXPECT_EQ(tabellen_oeffnen(&t, Z.c_str(), N.c_str(), n, v, "!feof(file2)", "!feof(file3)", 0),
              1);
    std::vector<uint32_t> werte;
    for (int k = 0; k < n * n; k++) {
        uint32_t a, b;
        if (!tabellen_zelle(&t, &a, &b)) break;
        werte.push_back(a);
        werte.push_back(b);
    }
    tabellen_schliessen(&t);
    return werte;
}

TEST_F(Leser, TabelleLayoutsGleichwertig)
{
    const std::vector<uint32_t> erwartet = {1, 2, 3, 4, 4294967295u, 6, 7, 8};
    // Tabs, single blanks, one line; the N table ends without newline.
    const char* layouts[][2] = {{"1\t3\n4294967295\t7\n", "2\t4\n6\t8\n"},
                                {"1 3\n4294967295 7\n", "2 4\n6 8\n"},
                                {"1 3 4294967295 7\n", "2\t4\t6\t8\n"}};
    for (auto& l : layouts)
        for (endtestvariante v : {PRO_ZEILE, VOR_JEDEM_WERT, GEZAEHLT, NACH_JEDEM_WERT}) {
            const std::string Z = datei("Z", l[0]), N = datei("N", l[1]);
            EXPECT_EQ(alle_zellen(Z, N, 2, v), erwartet) << l[0] << " Variante " << v;
        }
}

TEST_F(Leser, TabelleKurzJeVariante)
{
    const std::string N = datei("N", "1\t1\t1\n1\t1\t1\n1\t1\t1\n");
    // One value too few: every variant but the counted one stops through the
    // end test of the numerator table, also where the variant's own end
    // tests would not look (the last value of the per-row variant).
    const std::string Z = datei("Z", "1\t1\t1\n1\t1\t1\n1\t1\n");
    for (endtestvariante v : {NACH_JEDEM_WERT, PRO_ZEILE, VOR_JEDEM_WERT})
        EXPECT_DEATH(alle_zellen(Z, N, 3, v), "failed assertion `!feof\\(file2\\)'") << v;
    EXPECT_EQ(alle_zellen(Z, N, 3, GEZAEHLT).size(), 16u);
    // A stray token stalls fscanf: a short table as well, never stale values.
    const std::string Zx = datei("Zx", "1\t1\t1\n1\tx\t1\n1\t1\t1\n");
    for (endtestvariante v : {NACH_JEDEM_WERT, PRO_ZEILE, VOR_JEDEM_WERT})
        EXPECT_DEATH(alle_zellen(Zx, N, 3, v), "failed assertion `!feof\\(file2\\)'") << v;
    tabellenleser t;
    ASSERT_EQ(tabellen_oeffnen(&t, Zx.c_str(), N.c_str(), 3, GEZAEHLT, "", "", 0), 1);
    uint32_t a = 9, b = 9;
    for (int k = 0; k < 4; k++) EXPECT_EQ(tabellen_zelle(&t, &a, &b), 1);
    EXPECT_EQ(tabellen_zelle(&t, &a, &b), 0);
    EXPECT_EQ(t.kurz, 1);
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(b, 0u);
    EXPECT_EQ(tabellen_zelle(&t, &a, &b), 0);
    tabellen_schliessen(&t);
    // The denominator table short: its own end test.
    const std::string Nk = datei("Nk", "1\t1\t1\n1\t1\t1\n1\t1\n");
    const std::string Zv = datei("Zv", "1\t1\t1\n1\t1\t1\n1\t1\t1\n");
    EXPECT_DEATH(alle_zellen(Zv, Nk, 3, PRO_ZEILE), "failed assertion `!feof\\(file3\\)'");
}

TEST_F(Leser, TabelleLetzterWertOhneZeilenende)
{
    // After each value: the last number ending the file stops the listing.
    const std::string Z = datei("Z", "1\t2\n3\t4");
    const std::string N = datei("N", "1\t1\n1\t1\n");
    EXPECT_DEATH(alle_zellen(Z, N, 2, NACH_JEDEM_WERT), "failed assertion `!feof\\(file2\\)'");
    EXPECT_EQ(alle_zellen(Z, N, 2, PRO_ZEILE).size(), 8u);
}

TEST_F(Leser, TabellenOeffnen)
{
    const std::string Z = datei("Z", "1\n");
    const std::string fehlt = ordner + "/fehlt";
    tabellenleser t;
    EXPECT_EQ(tabellen_oeffnen(&t, fehlt.c_str(), Z.c_str(), 1, PRO_ZEILE, "", "", 0), 0);
    EXPECT_EQ(tabellen_oeffnen(&t, Z.c_str(), fehlt.c_str(), 1, PRO_ZEILE, "", "", 0), 0);
    EXPECT_EQ(t.dateiZ, nullptr);
    EXPECT_DEATH(tabellen_oeffnen(&t, fehlt.c_str(), Z.c_str(), 1, PRO_ZEILE, "", "", 1),
                 "failed assertion `ausgabefileZ != NULL'");
    EXPECT_DEATH(tabellen_oeffnen(&t, Z.c_str(), fehlt.c_str(), 1, PRO_ZEILE, "", "", 1),
                 "failed assertion `ausgabefileN != NULL'");
}

TEST_F(Leser, TabellenGanz)
{
    const int n = 3;
    dimension d = {n, n};
    cl_I** eckenZ = clmatrix_anlegen(d);
    cl_I** eckenN = clmatrix_anlegen(d);
    ASSERT_NE(eckenZ, nullptr);
    ASSERT_NE(eckenN, nullptr);
    const std::string Z = datei("Z", "4294967295 0 1\n2 3 4\n5 6 7\n");
    const std::string N = datei("N", "1 0 2\n3 5 7\n9 11 4294967295\n");
    tabellenleser t;
    ASSERT_EQ(tabellen_oeffnen(&t, Z.c_str(), N.c_str(), n, PRO_ZEILE, "", "", 0), 1);
    EXPECT_EQ(tabellen_ganz_lesen(&t, eckenZ, eckenN), 1);
    tabellen_schliessen(&t);
    EXPECT_TRUE(eckenZ[0][0] == cl_I(4294967295UL));
    EXPECT_TRUE(eckenN[0][1] == 0);
    EXPECT_TRUE(eckenZ[1][2] == 4 && eckenN[1][2] == 7);
    EXPECT_TRUE(eckenN[2][2] == cl_I(4294967295UL));
    const std::string Zk = datei("Zk", "9 9 9\n9\n");
    ASSERT_EQ(tabellen_oeffnen(&t, Zk.c_str(), N.c_str(), n, GEZAEHLT, "", "", 0), 1);
    EXPECT_EQ(tabellen_ganz_lesen(&t, eckenZ, eckenN), 0);
    tabellen_schliessen(&t);
    EXPECT_TRUE(eckenZ[1][0] == 9 && eckenN[1][0] == 3);
    clmatrix_freigeben(eckenZ);
    clmatrix_freigeben(eckenN);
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

} // namespace
