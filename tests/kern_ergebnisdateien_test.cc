// The result files in the core: names, the temporary names, the text the
// worker writes, and the readers of a summary and of a table pair, with the
// diagnosis of every file that is not the worker's.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "ergebnisdateien/ergebnisdateien.h"

namespace {

class Ergebnisleser : public ::testing::Test {
protected:
    std::string ordner;  // with its final '/'
    void SetUp() override
    {
        char vorlage[] = "/tmp/kern_ergebnisdateien_XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        ordner = std::string(vorlage) + "/";
    }
    void TearDown() override { std::system(("rm -rf '" + ordner + "'").c_str()); }
    void datei(const std::string& name, const std::string& inhalt)
    {
        FILE* f = fopen((ordner + name).c_str(), "w");
        ASSERT_NE(f, nullptr);
        fputs(inhalt.c_str(), f);
        fclose(f);
    }
    // The summary e.min.8.txt (or of kind art, m) written with inhalt and read.
    lesestand summe(const std::string& inhalt, zusammenfassung* z, lesefehler* f,
                    ergebnisart art = E_MIN, int m = 8)
    {
        datei(ergebnisdateiname("", art, m, ZUSAMMENFASSUNG), inhalt);
        return zusammenfassung_lesen(ordner, art, m, z, f);
    }
};

TEST(Ergebnisnamen, ArtenTeileUndZwischennamen)
{
    EXPECT_EQ(ergebnisdateiname("", E_MIN, 7, ZUSAMMENFASSUNG), "e.min.7.txt");
    EXPECT_EQ(ergebnisdateiname("daten/", E_MAX, 10, ZAEHLERTABELLE), "daten/e.max.10.Z.txt");
    EXPECT_EQ(ergebnisdateiname("", VE_MIN, 11, NENNERTABELLE), "ve.min.11.N.txt");
    EXPECT_EQ(ergebnisdateiname("", VE_MAX, 2147483647, ZAEHLERTABELLE),
              "ve.max.2147483647.Z.txt");
    EXPECT_TRUE(ergebnisart_minimum(VE_MIN));
    EXPECT_FALSE(ergebnisart_minimum(E_MAX));
    EXPECT_TRUE(ergebnisart_vollstaendig(VE_MAX));
    EXPECT_FALSE(ergebnisart_vollstaendig(E_MIN));
    EXPECT_EQ(zwischendateiname("daten/e.min.5.Z.txt", 4711), "daten/e.min.5.Z.txt.tmp.4711");
    for (const char* ja : {"e.min.5.txt.tmp.1", "ve.max.10.Z.txt.tmp.123", "e.max.7.N.txt.tmp.9"})
        EXPECT_TRUE(ist_zwischendatei(ja)) << ja;
    for (const char* nein : {"e.min.5.txt", "e.min.5.txt.tmp.", "e.min.5.txt.tmp.1x",
                             "x.min.5.txt.tmp.1", "e.min..txt.tmp.1", "e.min.5.Q.txt.tmp.1",
                             "e.mini.5.txt.tmp.1", "schranken.config.txt.tmp"})
        EXPECT_FALSE(ist_zwischendatei(nein)) << nein;
}

TEST_F(Ergebnisleser, GeschriebenesWirdGelesen)
{
    // The worker's text, written through the core and read back.
    const cl_I zeile1[2] = {cl_I(5), cl_I(0)}, zeile2[2] = {cl_I(4294967295UL), cl_I(7)};
    FILE* f = fopen((ordner + "e.max.5.txt").c_str(), "w");
    ASSERT_EQ(zusammenfassung_schreiben(f, E_MAX, 5, cl_I(4294967295UL), cl_I(3), 12.05), 0);
    fclose(f);
    FILE* z = fopen((ordner + "e.max.5.Z.txt").c_str(), "w");
    FILE* n = fopen((ordner + "e.max.5.N.txt").c_str(), "w");
    ASSERT_EQ(tabellenzeile_schreiben(z, zeile1, 2), 0);
    ASSERT_EQ(tabellenzeile_schreiben(z, zeile2, 2), 0);
    ASSERT_EQ(tabellenzeile_schreiben(n, zeile2, 2), 0);
    ASSERT_EQ(tabellenzeile_schreiben(n, zeile1, 2), 0);
    fclose(z);
    fclose(n);
    zusammenfassung s;
    lesefehler fehler;
    ASSERT_EQ(zusammenfassung_lesen(ordner, E_MAX, 5, &s, &fehler), GELESEN)
        << lesefehler_text(fehler);
    EXPECT_EQ(s.m, 5);
    EXPECT_EQ(s.Z, 4294967295u);
    EXPECT_EQ(s.N, 3u);
    EXPECT_EQ(s.sekunden, 12);
    EXPECT_EQ(s.tausendstel, 50);
    EXPECT_DOUBLE_EQ(s.zeit, 12.05);
    tabellenpaar t;
    // 5/0 off the diagonal is no fraction: only with the diagonal free and
    // on the diagonal would it pass, so the pair fails.
    EXPECT_EQ(tabellen_lesen(ordner, E_MAX, 5, 0, &t, &fehler), FEHLERHAFT);
    EXPECT_EQ(lesefehler_text(fehler), ordner + "e.max.5.Z.txt, " + ordner +
                                           "e.max.5.N.txt: Zeile 2, Spalte 2: Nenner 0 unter Zaehler 7");
    EXPECT_TRUE(t.Z.empty());
}

TEST_F(Ergebnisleser, ZusammenfassungForm)
{
    struct fall {
        const char* inhalt;
        const char* text;  // "Z/N" when read; otherwise the diagnosis after the name
    };
    const fall faelle[] = {
        {"m = 8\nminimum = 1/2\nCPU-Zeit = 0.007\n", "1/2"},
        {"m = 8\nminimum = 1/2\nCPU-Zeit = 0.007", "1/2"},  // no final newline
        {"m = 8\r\nminimum = 1/2\r\nCPU-Zeit = 0.007\r\n", "1/2"},
        {"m = 8 minimum = 1/2 CPU-Zeit = 0.007", "1/2"},  // one line
        {"m=8\n\nminimum=0/0\n\tCPU-Zeit=0.000\n\n", "0/0"},  // no value
        {"m = 8\nminimum = 4294967295/1\nCPU-Zeit = 1.000\n", "4294967295/1"},
        {"m = 8\nminimum = 1/2 \nCPU-Zeit = 0.007\n", "1/2"},
        // empty, cut inside each line, the CPU line missing
        {"", "Zeile 1, Spalte 1: Datei ist leer"},
        {"\n", "Zeile 1, Spalte 1: nicht die Form \"m = <m>\""},
        {"m =", "Zeile 1, Spalte 4: Datei endet in \"m = <m>\""},
        {"m = 8", "Zeile 1, Spalte 6: Datei endet in \"minimum = <Zaehler>/<Nenner>\""},
        {"m = 8\n", "Zeile 2, Spalte 1: Datei endet in \"minimum = <Zaehler>/<Nenner>\""},
        {"m = 8\nminimum = 1/", "Zeile 2, Spalte 13: Datei endet in \"minimum = <Zaehler>/<Nenner>\""},
        {"m = 8\nminimum = 1/2\n",
         "Zeile 3, Spalte 1: Datei endet in \"CPU-Zeit = <Sekunden>.<drei Ziffern>\""},
        {"m = 8\nminimum = 1/2\nCPU-Zeit = 0.00",
         "Zeile 3, Spalte 14: nicht die Form \"CPU-Zeit = <Sekunden>.<drei Ziffern>\""},
        {"m = 8\nminimum = 1/2\nCPU-Zeit = 0.",
         "Zeile 3, Spalte 14: Datei endet in \"CPU-Zeit = <Sekunden>.<drei Ziffern>\""},
        // another m than the name's
        {"m = 9\nminimum = 1/2\nCPU-Zeit = 0.007\n", "Zeile 1, Spalte 5: m = 9, der Dateiname nennt m = 8"},
        {"m = 08\nminimum = 1/2\nCPU-Zeit = 0.007\n", "1/2"},
        // the wrong kind, signs, text in numbers, values beyond their range
        {"m = 8\nmaximum = 1/2\nCPU-Zeit = 0.007\n",
         "Zeile 2, Spalte 1: nicht die Form \"minimum = <Zaehler>/<Nenner>\""},
        {"m = 8\nminimum = 1/x\nCPU-Zeit = 0.007\n", "Zeile 2, Spalte 13: nicht die Form"},
        {"m = 8\nminimum: 1/2\nCPU-Zeit = 0.007\n", "Zeile 2, Spalte 8: nicht die Form"},
        {"m = 8\nminimum = 1 /2\nCPU-Zeit = 0.007\n", "Zeile 2, Spalte 12: nicht die Form"},
        {"m = 8\nminimum = -1/2\nCPU-Zeit = 0.007\n", "Zeile 2, Spalte 11: nicht die Form"},
        {"m = 8\nminimum = +1/2\nCPU-Zeit = 0.007\n", "Zeile 2, Spalte 11: nicht die Form"},
        {"m = 8\nminimum = 1/-0\nCPU-Zeit = 0.007\n", "Zeile 2, Spalte 13: nicht die Form"},
        {"m = 8\nminimum = 3/0\nCPU-Zeit = 0.007\n",
         "Zeile 2, Spalte 13: Nenner 0 unter einem Zaehler ungleich 0"},
        {"m = 8\nminimum = 4294967296/2\nCPU-Zeit = 0.007\n",
         "Zeile 2, Spalte 11: Wert ausserhalb von 0 .. 4294967295"},
        {"m = 8\nminimum = 1/18446744073709551617\nCPU-Zeit = 0.007\n",
         "Zeile 2, Spalte 13: Wert ausserhalb von 0 .. 4294967295"},
        {"m = acht\nminimum = 1/2\nCPU-Zeit = 0.007\n", "Zeile 1, Spalte 5: nicht die Form \"m = <m>\""},
        {"m = -8\nminimum = 1/2\nCPU-Zeit = 0.007\n", "Zeile 1, Spalte 5: nicht die Form"},
        {"m = 99999999999\nminimum = 1/2\nCPU-Zeit = 0.007\n",
         "Zeile 1, Spalte 5: m ausserhalb von 0 .. 2147483647"},
        {"m = 8minimum = 1/2\nCPU-Zeit = 0.007\n", "Zeile 1, Spalte 6: nicht die Form \"m = <m>\""},
        {"m = 8\nminimum = 1/2CPU-Zeit = 0.007\n", "Zeile 2, Spalte 14: nicht die Form"},
        {"m = 8\nminimum = 1/2\nCPU-Zeit = 0.5\n", "Zeile 3, Spalte 14: nicht die Form"},
        {"m = 8\nminimum = 1/2\nCPU-Zeit = 1.99999\n", "Zeile 3, Spalte 14: nicht die Form"},
        {"m = 8\nminimum = 1/2\nCPU-Zeit = 0.4294967295\n", "Zeile 3, Spalte 14: nicht die Form"},
        {"m = 8\nminimum = 1/2\nCPU-Zeit = -1.500\n", "Zeile 3, Spalte 12: nicht die Form"},
        {"m = 8\nminimum = 1/2\nCPU-Zeit = 0,300\n", "Zeile 3, Spalte 13: nicht die Form"},
        {"m = 8\nminimum = 1/2\nCPU-Zeit = 0.300x\n", "Zeile 3, Spalte 14: nicht die Form"},
        {"m = 8\nminimum = 1/2\nCPU-Zeit = 1000000000000.000\n",
         "Zeile 3, Spalte 12: CPU-Zeit ausserhalb von 0 .. 999999999999.999"},
        {"m = 8\nminimum = 1/2\nCPU-Zeit = 0.007\nm = 9\n", "Zeile 4, Spalte 1: Text nach der CPU-Zeit"},
    };
    for (const fall& f : faelle) {
        zusammenfassung z;
        lesefehler fehler;
        const lesestand stand = summe(f.inhalt, &z, &fehler);
        const std::string erwartet = f.text;
        if (erwartet.find(':') == std::string::npos) {
            ASSERT_EQ(stand, GELESEN) << f.inhalt << lesefehler_text(fehler);
            EXPECT_EQ(std::to_string(z.Z) + "/" + std::to_string(z.N), erwartet) << f.inhalt;
            EXPECT_EQ(z.m, 8);
        } else {
            // Nothing of the file is handed on; the diagnosis names it.
            ASSERT_EQ(stand, FEHLERHAFT) << f.inhalt;
            EXPECT_EQ(z.Z, 0u);
            EXPECT_EQ(z.N, 0u);
            EXPECT_EQ(lesefehler_text(fehler).rfind(ordner + "e.min.8.txt: " + erwartet, 0), 0u)
                << f.inhalt << " -> " << lesefehler_text(fehler);
        }
    }
}

TEST_F(Ergebnisleser, ZusammenfassungZeit)
{
    struct fall {
        const char* zeile;
        long sekunden, tausendstel;
    };
    const fall faelle[] = {{"0.007", 0, 7}, {"12.050", 12, 50}, {"999999999999.999", 999999999999L, 999}};
    for (const fall& f : faelle) {
        zusammenfassung z;
        lesefehler fehler;
        ASSERT_EQ(summe(std::string("m = 8\nmaximum = 3/1\nCPU-Zeit = ") + f.zeile + "\n", &z,
                        &fehler, E_MAX),
                  GELESEN)
            << f.zeile;
        EXPECT_EQ(z.sekunden, f.sekunden);
        EXPECT_EQ(z.tausendstel, f.tausendstel);
        // Printed with three decimals, the time is the stored text.
        char text[40];
        snprintf(text, sizeof text, "%0.3f", z.zeit);
        EXPECT_STREQ(text, f.zeile);
    }
}

// The form of a table pair: n x n plain decimal numbers, white space between
// them, a denominator 0 only under a numerator 0; the diagnosis gives the
// cell (row and column of the table) and what is wrong there.
TEST_F(Ergebnisleser, TabellenForm)
{
    struct fall {
        const char* Z;
        const char* N;
        int diagonale_frei;
        const char* datei;  // "" when read; else the file named: "Z", "N", "ZN" for both
        const char* text;   // the diagnosis after the name
    };
    const fall faelle[] = {
        {"1\t2\n3\t4\n", "1\t1\n1\t5\n", 0, "", ""},
        {"1 2 3 4", "1\t1\r\n1\t5\r\n", 0, "", ""},  // one line, carriage returns
        {"1\t2\n3\t4", "1\t1\n1\t5", 0, "", ""},    // the last number ends the file
        {"0\t2\n3\t4\n", "0\t1\n1\t5\n", 0, "", ""},  // 0/0: no value
        {"007\t2\n3\t4\n", "1\t1\n1\t5\n", 0, "", ""},
        // ends early
        {"1\t2\n3\n", "1\t1\n1\t5\n", 0, "Z", "Zeile 2, Spalte 2: Datei endet vor 2 x 2 Werten"},
        {"", "1\t1\n1\t5\n", 0, "Z", "Zeile 1, Spalte 1: Datei endet vor 2 x 2 Werten"},
        {"1\t2\n3\t4\n", "1\t1\n1", 0, "N", "Zeile 2, Spalte 2: Datei endet vor 2 x 2 Werten"},
        // a value that is not the worker's, or a denominator 0 under a
        // numerator, comes before the early end
        {"1\t2\n", "1\t1\nx\n", 0, "N", "Zeile 2, Spalte 1: kein Wert aus Dezimalziffern"},
        {"1\t2\n3\n", "1\t0\n1\t5\n", 0, "ZN", "Zeile 1, Spalte 2: Nenner 0 unter Zaehler 2"},
        // numbers that are not the worker's
        {"1\t4294967296\n3\t4\n", "1\t1\n1\t5\n", 0, "Z",
         "Zeile 1, Spalte 2: Wert ausserhalb von 0 .. 4294967295"},
        {"1\t2\n3\t4\n", "1\t1\n1\t18446744073709551616\n", 0, "N",
         "Zeile 2, Spalte 2: Wert ausserhalb von 0 .. 4294967295"},
        {"1\t-2\n3\t4\n", "1\t1\n1\t5\n", 0, "Z", "Zeile 1, Spalte 2: kein Wert aus Dezimalziffern"},
        {"1\t2\n-0\t4\n", "1\t1\n1\t5\n", 0, "Z", "Zeile 2, Spalte 1: kein Wert aus Dezimalziffern"},
        {"1\t+2\n3\t4\n", "1\t1\n1\t5\n", 0, "Z", "Zeile 1, Spalte 2: kein Wert aus Dezimalziffern"},
        {"1\t2x\n3\t4\n", "1\t1\n1\t5\n", 0, "Z", "Zeile 1, Spalte 2: kein Wert aus Dezimalziffern"},
        {"1\t2\n3,4\n", "1\t1\n1\t5\n", 0, "Z", "Zeile 2, Spalte 1: kein Wert aus Dezimalziffern"},
        // a duplicated line, a value beyond n x n
        {"1\t2\n1\t2\n3\t4\n", "1\t1\n1\t5\n", 0, "Z", "Zeile 3, Spalte 1: mehr als 2 x 2 Werte"},
        {"1\t2\n3\t4\n", "1\t1\n1\t5\n7\n", 1, "N", "Zeile 3, Spalte 1: mehr als 2 x 2 Werte"},
        // the verification report judges a zero denominator on the diagonal
        // itself; off the diagonal the pair is not the worker's
        {"1\t2\n3\t4\n", "1\t0\n1\t5\n", 0, "ZN", "Zeile 1, Spalte 2: Nenner 0 unter Zaehler 2"},
        {"1\t2\n3\t4\n", "0\t1\n1\t5\n", 1, "", ""},
        {"1\t2\n3\t4\n", "1\t1\n0\t5\n", 1, "ZN", "Zeile 2, Spalte 1: Nenner 0 unter Zaehler 3"},
        {"1\t2\n3\t4\n", "0\t1\n1\t5\n", 0, "ZN", "Zeile 1, Spalte 1: Nenner 0 unter Zaehler 1"},
    };
    const std::string Z = ordner + "e.min.5.Z.txt", N = ordner + "e.min.5.N.txt";
    for (const fall& f : faelle) {
        datei("e.min.5.Z.txt", f.Z);
        datei("e.min.5.N.txt", f.N);
        tabellenpaar t;
        lesefehler fehler;
        const lesestand stand = tabellen_lesen(ordner, E_MIN, 5, f.diagonale_frei, &t, &fehler);
        const std::string fall_text = std::string(f.Z) + "|" + f.N;
        const std::string wer = f.datei;
        if (wer.empty()) {
            ASSERT_EQ(stand, GELESEN) << fall_text << lesefehler_text(fehler);
            ASSERT_EQ(t.n, 2);
            ASSERT_EQ(t.Z.size(), 4u);
            EXPECT_EQ(t.Z[0], (uint32_t)atoi(f.Z)) << fall_text;
            EXPECT_EQ(t.Z[3], 4u);
            EXPECT_EQ(t.N[3], 5u);
            continue;
        }
        ASSERT_EQ(stand, FEHLERHAFT) << fall_text;
        EXPECT_TRUE(t.Z.empty() && t.N.empty()) << fall_text;
        const std::string genannt = wer == "Z" ? Z : wer == "N" ? N : Z + ", " + N;
        EXPECT_EQ(lesefehler_text(fehler), genannt + ": " + f.text) << fall_text;
    }
}

TEST_F(Ergebnisleser, TabellenWerteUndLayouts)
{
    // Tabs, single blanks, one line; the N table ends without newline.
    const char* layouts[][2] = {{"1\t3\t0\n4294967295\t7\t0\n5 5 5\n", "2\t4\t0\n6\t8\t0\n1 1 1"},
                                {"1 3 0 4294967295 7 0 5 5 5", "2\n4\n0\n6\n8\n0\n1\n1\n1\n"}};
    for (auto& l : layouts) {
        datei("ve.max.7.Z.txt", l[0]);
        datei("ve.max.7.N.txt", l[1]);
        tabellenpaar t;
        lesefehler fehler;
        ASSERT_EQ(tabellen_lesen(ordner, VE_MAX, 7, 0, &t, &fehler), GELESEN) << l[0];
        EXPECT_EQ(t.n, 3);
        EXPECT_EQ(t.Z, (std::vector<uint32_t>{1, 3, 0, 4294967295u, 7, 0, 5, 5, 5}));
        EXPECT_EQ(t.N, (std::vector<uint32_t>{2, 4, 0, 6, 8, 0, 1, 1, 1}));
    }
}

// Names that do not exist are missing without a diagnosis; names that are no
// regular file, or cannot be opened, are named with the reason and never
// block.
TEST_F(Ergebnisleser, KeineRegulaereDatei)
{
    zusammenfassung z;
    tabellenpaar t;
    lesefehler f;
    EXPECT_EQ(zusammenfassung_lesen(ordner, E_MIN, 8, &z, &f), FEHLT);
    EXPECT_EQ(tabellen_lesen(ordner, E_MIN, 8, 0, &t, &f), FEHLT);
    datei("e.min.8.Z.txt", "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n");
    EXPECT_EQ(tabellen_lesen(ordner, E_MIN, 8, 0, &t, &f), FEHLT);  // no N table
    EXPECT_EQ(f.datei, ordner + "e.min.8.N.txt");

    const std::string name = ordner + "e.min.8.txt";
    const auto diagnose = [&] {
        lesefehler fehler;
        EXPECT_EQ(zusammenfassung_lesen(ordner, E_MIN, 8, &z, &fehler), FEHLERHAFT);
        EXPECT_EQ(fehler.zeile, 0);
        return lesefehler_text(fehler);
    };
    ASSERT_EQ(mkfifo(name.c_str(), 0644), 0);
    // A reader that waited for a writer would be stopped by the alarm.
    alarm(10);
    EXPECT_EQ(diagnose(), name + ": keine regulaere Datei, sondern eine FIFO");
    alarm(0);
    unlink(name.c_str());
    ASSERT_EQ(mkdir(name.c_str(), 0755), 0);
    EXPECT_EQ(diagnose(), name + ": keine regulaere Datei, sondern ein Verzeichnis");
    rmdir(name.c_str());
    ASSERT_EQ(symlink("/dev/null", name.c_str()), 0);
    EXPECT_EQ(diagnose(), name + ": keine regulaere Datei, sondern ein Geraet");
    unlink(name.c_str());
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse = {};
    adresse.sun_family = AF_UNIX;
    ASSERT_LT(name.size(), sizeof adresse.sun_path);
    snprintf(adresse.sun_path, sizeof adresse.sun_path, "%s", name.c_str());
    ASSERT_EQ(bind(s, (sockaddr*)&adresse, sizeof adresse), 0);
    EXPECT_EQ(diagnose(), name + ": keine regulaere Datei, sondern ein Socket");
    close(s);
    unlink(name.c_str());
    // A link that points to itself exists but cannot be opened.
    ASSERT_EQ(symlink("e.min.8.txt", name.c_str()), 0);
    EXPECT_EQ(diagnose(), name + ": Too many levels of symbolic links");
    unlink(name.c_str());
    // A link to nothing is a file that does not exist.
    ASSERT_EQ(symlink("nirgends", name.c_str()), 0);
    EXPECT_EQ(zusammenfassung_lesen(ordner, E_MIN, 8, &z, &f), FEHLT);
}

}  // namespace
