// The reader of the result files: the form the worker writes (summaries and
// table pairs, with the message on a file without it), the four end-test
// variants of the tables, the printed forms of a value, and the direction
// classes.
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
    ASSERT_EQ(zusammenfassung_lesen(p.c_str(), 0, "!feof(file1)", ENDTEST_NACH_SCHRANKE, &z),
              1);
    EXPECT_EQ(z.m, 8);
    EXPECT_EQ(z.Z, 4294967295u);
    EXPECT_EQ(z.N, 3u);
    EXPECT_EQ(z.sekunden, 12);
    EXPECT_EQ(z.tausendstel, 50);
    EXPECT_DOUBLE_EQ(z.zeit, 12.05);
}

// Runs f with standard error captured and returns what it wrote there.
template <class F> std::string stderr_von(F f)
{
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
}

TEST_F(Leser, ZusammenfassungFehlt)
{
    zusammenfassung z;
    EXPECT_EQ(zusammenfassung_lesen((ordner + "/fehlt").c_str(), 1, "x", 0, &z), 0);
}

// The form of a summary: what the worker writes, in the layouts fscanf
// reads alike, is read with its values; anything else counts as missing and
// is named on standard error with what is wrong.
TEST_F(Leser, ZusammenfassungForm)
{
    struct fall {
        const char* inhalt;
        int gut;            // 1: read; 0: missing, with the message text
        const char* text;   // expected part of the message, or the bound "Z/N"
    };
    const fall faelle[] = {
        {"m = 8\nminimum = 1/2\nCPU-Zeit = 0.007\n", 1, "1/2"},
        {"m = 8\nminimum = 1/2\nCPU-Zeit = 0.007", 1, "1/2"},        // no final newline
        {"m = 8\r\nminimum = 1/2\r\nCPU-Zeit = 0.007\r\n", 1, "1/2"},
        {"m = 8 minimum = 1/2 CPU-Zeit = 0.007", 1, "1/2"},           // one line
        {"m = 8\nminimum = 0/0\nCPU-Zeit = 0.000\n", 1, "0/0"},     // no value
        {"m = 8\nminimum = 4294967295/1\nCPU-Zeit = 1.000\n", 1, "4294967295/1"},
        {"m = 8\nmaximum = 1/2\nCPU-Zeit = 0.007\n", 0, "Zeile 2"},  // the wrong kind
        {"m = 8\nminimum = 1/x\nCPU-Zeit = 0.007\n", 0, "Zeile 2"},
        {"m = 8\nminimum: 1/2\nCPU-Zeit = 0.007\n", 0, "Zeile 2"},
        {"m = 8\nminimum = 1/2 \nCPU-Zeit = 0.007\n", 1, "1/2"},
        {"m = 8\nminimum = 1 /2\nCPU-Zeit = 0.007\n", 0, "Zeile 2"},
        {"m = 8\nminimum = -1/2\nCPU-Zeit = 0.007\n", 0, "Zeile 2"},  // no sign
        {"m = 8\nminimum = +1/2\nCPU-Zeit = 0.007\n", 0, "Zeile 2"},
        {"m = 8\nminimum = 1/-0\nCPU-Zeit = 0.007\n", 0, "Zeile 2"},
        {"m = 8\nminimum = 3/0\nCPU-Zeit = 0.007\n", 0, "Nenner 0"},
        {"m = 8\nminimum = 4294967296/2\nCPU-Zeit = 0.007\n", 0, "4294967295"},
        {"m = 8\nminimum = 1/18446744073709551617\nCPU-Zeit = 0.007\n", 0, "4294967295"},
        {"m = acht\nminimum = 1/2\nCPU-Zeit = 0.007\n", 0, "Zeile 1"},
        {"m = -8\nminimum = 1/2\nCPU-Zeit = 0.007\n", 0, "Zeile 1"},
        {"m = 99999999999\nminimum = 1/2\nCPU-Zeit = 0.007\n", 0, "2147483647"},
        {"m = 8minimum = 1/2\nCPU-Zeit = 0.007\n", 0, "Zeile 1"},
        {"m = 8\nminimum = 1/2CPU-Zeit = 0.007\n", 0, "Zeile 2"},
        {"m = 8\nminimum = 1/2x\nCPU-Zeit = 0.007\n", 0, "Zeile 2"},
        // cut inside the bound line, no time line
        {"m = 19\nminimum = 19/1", 0, "Zeile 3 fehlt"},
        {"m = 8\nminimum = 1/2\n", 0, "Zeile 3 fehlt"},
        {"m = 8\nminimum = 1/2\nCPU-Zeit = 0.5\n", 0, "Zeile 3"},
        {"m = 8\nminimum = 1/2\nCPU-Zeit = 1.99999\n", 0, "Zeile 3"},
        {"m = 8\nminimum = 1/2\nCPU-Zeit = 0.4294967295\n", 0, "Zeile 3"},
        {"m = 8\nminimum = 1/2\nCPU-Zeit = -1.500\n", 0, "Zeile 3"},
        {"m = 8\nminimum = 1/2\nCPU-Zeit = 0,300\n", 0, "Zeile 3"},
        {"m = 8\nminimum = 1/2\nCPU-Zeit = 1000000000000.000\n", 0, "CPU-Zeit"},
        {"m = 8\nminimum = 1/2\nCPU-Zeit = 0.007\nm = 9\n", 0, "nach Zeile 3"},
    };
    for (const fall& f : faelle) {
        const std::string p = datei("e.min.8.txt", f.inhalt);
        zusammenfassung z;
        z.Z = 7;
        int gelesen = -1;
        const std::string fehler = stderr_von(
            [&] { gelesen = zusammenfassung_lesen(p.c_str(), 1, "!feof(file1)", 0, &z); });
        EXPECT_EQ(gelesen, f.gut) << f.inhalt;
        if (f.gut) {
            EXPECT_EQ(std::to_string(z.Z) + "/" + std::to_string(z.N), f.text) << f.inhalt;
            EXPECT_EQ(fehler, "") << f.inhalt;
        } else {
            // Nothing of the file is handed on; the message names it.
            EXPECT_EQ(z.Z, 0u) << f.inhalt;
            EXPECT_EQ(z.N, 0u) << f.inhalt;
            EXPECT_NE(fehler.find(p + ": "), std::string::npos) << f.inhalt << fehler;
            EXPECT_NE(fehler.find(f.text), std::string::npos) << f.inhalt << fehler;
        }
    }
}

TEST_F(Leser, ZusammenfassungZeit)
{
    struct fall {
        const char* zeile;
        long sekunden, tausendstel;
    };
    const fall faelle[] = {{"0.007", 0, 7}, {"12.050", 12, 50}, {"999999999999.999", 999999999999L, 999}};
    for (const fall& f : faelle) {
        const std::string p =
            datei("s", std::string("m = 8\nmaximum = 3/1\nCPU-Zeit = ") + f.zeile + "\n");
        zusammenfassung z;
        ASSERT_EQ(zusammenfassung_lesen(p.c_str(), 0, "!feof(file1)", 0, &z), 1) << f.zeile;
        EXPECT_EQ(z.sekunden, f.sekunden);
        EXPECT_EQ(z.tausendstel, f.tausendstel);
        // Printed with three decimals, the time is the stored text.
        char text[40];
        snprintf(text, sizeof text, "%0.3f", z.zeit);
        EXPECT_STREQ(text, f.zeile);
    }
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
    // Two lines: an end where the report tests after the bound line; without
    // that test the summary lacks its time line.
    const std::string zwei = datei("zwei", "m = 8\nminimum = 1/2\n");
    EXPECT_DEATH(zusammenfassung_lesen(zwei.c_str(), 1, "!feof(file2)", ENDTEST_NACH_SCHRANKE, &z),
                 "failed assertion `!feof\\(file2\\)'");
    EXPECT_EQ(stderr_von([&] {
                  EXPECT_EQ(zusammenfassung_lesen(zwei.c_str(), 1, "!feof(file1)", 0, &z), 0);
              }),
              "ausgabe: " + zwei + ": Zeile 3 fehlt\n");
    // A required summary that is missing, or that does not have the form.
    EXPECT_DEATH(zusammenfassung_lesen((ordner + "/fehlt").c_str(), 1, "!feof(ausgabefile)",
                                       PFLICHT, &z),
                 "failed assertion `ausgabefile != NULL'");
    const std::string falsch = datei("falsch", "m = 8\nminimum = a/b\nCPU-Zeit = 1.000\n");
    EXPECT_EXIT(zusammenfassung_lesen(falsch.c_str(), 1, "!feof(ausgabefile)", PFLICHT, &z),
                ::testing::ExitedWithCode(1), "falsch: Zeile 2");
}

// The form of a table pair: n x n plain decimal numbers, white space between
// them, a denominator 0 only under a numerator 0. A pair without it counts as
// missing (in the counted variant: present and short at once), and the
// message names the file and what is wrong where; a short table is left to
// the end tests of the reading.
TEST_F(Leser, TabellenForm)
{
    enum ergebnis { GUT, KURZ, FEHLT };
    struct fall {
        const char* Z;
        const char* N;
        endtestvariante variante;
        ergebnis erwartet;
        const char* datei;  // the file the message names ("Z", "N", or "ZN" for both)
        const char* text;   // part of the message
    };
    const fall faelle[] = {
        {"1\t2\n3\t4\n", "1\t1\n1\t5\n", PRO_ZEILE, GUT, "", ""},
        {"1 2 3 4", "1\t1\r\n1\t5\r\n", PRO_ZEILE, GUT, "", ""},
        {"0\t2\n3\t4\n", "0\t1\n1\t5\n", PRO_ZEILE, GUT, "", ""},  // 0/0: no value
        {"007\t2\n3\t4\n", "1\t1\n1\t5\n", PRO_ZEILE, GUT, "", ""},
        {"1\t2\n3\n", "1\t1\n1\t5\n", PRO_ZEILE, KURZ, "", ""},
        {"", "1\t1\n1\t5\n", PRO_ZEILE, KURZ, "", ""},
        {"1\t4294967296\n3\t4\n", "1\t1\n1\t5\n", PRO_ZEILE, FEHLT, "Z",
         "Zeile 1, Spalte 2: Wert ausserhalb von 0 .. 4294967295"},
        {"1\t2\n3\t4\n", "1\t1\n1\t18446744073709551616\n", VOR_JEDEM_WERT, FEHLT, "N",
         "Zeile 2, Spalte 2: Wert ausserhalb"},
        {"1\t-2\n3\t4\n", "1\t1\n1\t5\n", PRO_ZEILE, FEHLT, "Z",
         "Zeile 1, Spalte 2: kein Wert aus Dezimalziffern"},
        {"1\t2\n-0\t4\n", "1\t1\n1\t5\n", NACH_JEDEM_WERT, FEHLT, "Z", "Zeile 2, Spalte 1"},
        {"1\t+2\n3\t4\n", "1\t1\n1\t5\n", PRO_ZEILE, FEHLT, "Z", "Zeile 1, Spalte 2"},
        {"1\t2x\n3\t4\n", "1\t1\n1\t5\n", PRO_ZEILE, FEHLT, "Z", "Zeile 1, Spalte 2"},
        {"1\t2\n3,4\n", "1\t1\n1\t5\n", PRO_ZEILE, FEHLT, "Z", "Zeile 2, Spalte 1"},
        {"1\t2\n", "1\t1\nx\n", PRO_ZEILE, FEHLT, "N", "Zeile 2, Spalte 1"},  // short, garbled
        // a duplicated line, a value beyond n x n
        {"1\t2\n1\t2\n3\t4\n", "1\t1\n1\t5\n", PRO_ZEILE, FEHLT, "Z", "mehr als 2 x 2 Werte"},
        {"1\t2\n3\t4\n", "1\t1\n1\t5\n7\n", GEZAEHLT, FEHLT, "N", "mehr als 2 x 2 Werte"},
        {"1\t2\n3\t4\n", "1\t0\n1\t5\n", PRO_ZEILE, FEHLT, "ZN",
         "Zeile 1, Spalte 2: Nenner 0 unter Zaehler 2"},
        // the verification report judges a zero denominator on the diagonal
        // itself; off the diagonal it is a pair without the form
        {"1\t2\n3\t4\n", "0\t1\n1\t5\n", GEZAEHLT, GUT, "", ""},
        {"1\t2\n3\t4\n", "1\t1\n0\t5\n", GEZAEHLT, FEHLT, "ZN", "Zeile 2, Spalte 1: Nenner 0"},
        {"1\t2\n3\t4\n", "0\t1\n1\t5\n", VOR_JEDEM_WERT, FEHLT, "ZN", "Zeile 1, Spalte 1"},
    };
    for (const fall& f : faelle) {
        const std::string Z = datei("e.min.5.Z.txt", f.Z), N = datei("e.min.5.N.txt", f.N);
        tabellenleser t;
        int offen = -1;
        const std::string fehler = stderr_von([&] {
            offen = tabellen_oeffnen(&t, Z.c_str(), N.c_str(), 2, f.variante, "!feof(file2)",
                                     "!feof(file3)", 0);
        });
        const std::string fall_text = std::string(f.Z) + "|" + f.N;
        if (f.erwartet == FEHLT && f.variante != GEZAEHLT) {
            EXPECT_EQ(offen, 0) << fall_text;
            EXPECT_EQ(t.dateiZ, nullptr) << fall_text;
        } else {
            EXPECT_EQ(offen, 1) << fall_text;
            EXPECT_EQ(t.kurz, f.erwartet == FEHLT) << fall_text;
            // The check leaves both tables at their start.
            uint32_t a = 9, b = 9;
            if (f.erwartet == GUT) {
                EXPECT_EQ(tabellen_zelle(&t, &a, &b), 1) << fall_text;
                EXPECT_EQ(a, (uint32_t)atoi(f.Z)) << fall_text;
            }
            tabellen_schliessen(&t);
        }
        if (f.erwartet == FEHLT) {
            const std::string wer = f.datei;
            const std::string genannt = wer == "Z" ? Z : wer == "N" ? N : Z + ", " + N;
            EXPECT_EQ(fehler.rfind("ausgabe: " + genannt + ": ", 0), 0u) << fall_text << fehler;
            EXPECT_NE(fehler.find(f.text), std::string::npos) << fall_text << fehler;
        } else {
            EXPECT_EQ(fehler, "") << fall_text;
        }
    }
}

TEST_F(Leser, PflichtTabelleOhneForm)
{
    // Required tables are checked once their size is known; without the form
    // the program stops with the message, status 1.
    const std::string Z = datei("Z", "1\t2\n3\t4\n5\t6\n");
    const std::string N = datei("N", "1\t1\n1\t1\n");
    tabellenleser t;
    ASSERT_EQ(tabellen_oeffnen(&t, Z.c_str(), N.c_str(), 0, NACH_JEDEM_WERT, "", "", 1), 1);
    t.n = 2;
    EXPECT_EXIT(tabellen_form_pruefen(&t, 1), ::testing::ExitedWithCode(1),
                "/Z: mehr als 2 x 2 Werte");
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
    const std::string Zk = datei("Zk", "9 0 9\n9\n");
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
