// Writing a result triple: names, layout and exact values, and that nothing
// truncated or half-written ever takes a result file's name.
#include "schranken.h"

#include <gtest/gtest.h>

#include "testhilfen.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

class Ergebnisdatei : public Arbeitsverzeichnis {
protected:
    void SetUp() override
    {
        Arbeitsverzeichnis::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(mkdir("daten", 0777), 0);
    }
};

// An n x n table filled from the given numerators and denominators.
struct tabelle {
    cl_I** Z;
    cl_I** N;
    int n;
    tabelle(int n_, const std::vector<long>& z, const std::vector<long>& nn) : n(n_)
    {
        Z = clmatrix_anlegen(dimension{n, n});
        N = clmatrix_anlegen(dimension{n, n});
        for (int i = 0; i < n * n; i++) {
            Z[i / n][i % n] = z[i];
            N[i / n][i % n] = nn[i];
        }
    }
    ~tabelle()
    {
        clmatrix_freigeben(Z);
        clmatrix_freigeben(N);
    }
};

// The processor seconds of a summary that consists of kopf and a line
// "CPU-Zeit = <digits>.<three digits>\n"; -1 when the text has another form.
double cpu_zeit(const std::string& text, const std::string& kopf)
{
    const std::string zeile = "CPU-Zeit = ";
    if (text.compare(0, kopf.size() + zeile.size(), kopf + zeile) != 0) return -1;
    const std::string zahl = text.substr(kopf.size() + zeile.size());
    const size_t punkt = zahl.find('.');
    if (punkt == std::string::npos || punkt == 0 || zahl.size() != punkt + 5 ||
        zahl.back() != '\n')
        return -1;
    for (size_t i = 0; i + 1 < zahl.size(); i++)
        if (i != punkt && !isdigit((unsigned char)zahl[i])) return -1;
    return std::stod(zahl);
}

}  // namespace

TEST_F(Ergebnisdatei, DreiDateienMitTabulatorenUndZeilenenden)
{
    // m = 5: the vertices (5/6, 5/3) and (5/3, 5/6); m = 7: a failed
    // direction as a row of 0/0.
    tabelle t5(2, {5, 5, 5, 5}, {6, 3, 3, 6});
    ergebnis_schreiben("daten/", E_MIN, 5, 5, 6, t5.Z, t5.N, 2, clock());
    EXPECT_EQ(lies("daten/e.min.5.Z.txt"), "5\t5\n5\t5\n");
    EXPECT_EQ(lies("daten/e.min.5.N.txt"), "6\t3\n3\t6\n");
    EXPECT_GE(cpu_zeit(lies("daten/e.min.5.txt"), "m = 5\nminimum = 5/6\n"), 0);

    tabelle t7(3, {1, 2, 3, 0, 0, 0, 4, 5, 6}, {2, 3, 4, 0, 0, 0, 5, 7, 9});
    ergebnis_schreiben("daten/", VE_MAX, 7, 7, 4, t7.Z, t7.N, 3, clock());
    EXPECT_EQ(lies("daten/ve.max.7.Z.txt"), "1\t2\t3\n0\t0\t0\n4\t5\t6\n");
    EXPECT_EQ(lies("daten/ve.max.7.N.txt"), "2\t3\t4\n0\t0\t0\n5\t7\t9\n");
    EXPECT_GE(cpu_zeit(lies("daten/ve.max.7.txt"), "m = 7\nmaximum = 7/4\n"), 0);

    // Only the six result files are left: no temporary file.
    EXPECT_EQ(eintraege("daten"),
              (std::vector<std::string>{"e.min.5.N.txt", "e.min.5.Z.txt", "e.min.5.txt",
                                        "ve.max.7.N.txt", "ve.max.7.Z.txt", "ve.max.7.txt"}));
}

TEST_F(Ergebnisdatei, WerteUeber32BitWerdenGenauGeschrieben)
{
    // 2^32 + 1 and 3^40 do not fit 32 bits; 4294967295 is the largest that does.
    const cl_I gross = cl_I(4294967295UL) + 2;
    cl_I drei40 = 1;
    for (int k = 0; k < 40; k++) drei40 = drei40 * 3;
    tabelle t(1, {0}, {0});
    t.Z[0][0] = drei40;
    t.N[0][0] = gross;
    ergebnis_schreiben("daten/", E_MAX, 4, cl_I(4294967295UL), gross, t.Z, t.N, 1, clock());
    EXPECT_EQ(lies("daten/e.max.4.Z.txt"), "12157665459056928801\n");
    EXPECT_EQ(lies("daten/e.max.4.N.txt"), "4294967297\n");
    EXPECT_EQ(lies("daten/e.max.4.txt").substr(0, 34), "m = 4\nmaximum = 4294967295/4294967");
}

TEST_F(Ergebnisdatei, CPUZeitAbStartzeit)
{
    tabelle t(1, {1}, {1});
    // A start point 2.5 s of processor time in the past.
    const clock_t start = clock() - (clock_t)(2.5 * CLOCKS_PER_SEC);
    ergebnis_schreiben("daten/", E_MIN, 4, 1, 1, t.Z, t.N, 1, start);
    const double sekunden = cpu_zeit(lies("daten/e.min.4.txt"), "m = 4\nminimum = 1/1\n");
    EXPECT_GE(sekunden, 2.5);
    EXPECT_LT(sekunden, 3.5);
}

TEST_F(Ergebnisdatei, FehlendesVerzeichnisWirdGemeldet)
{
    tabelle t(1, {1}, {1});
    testing::internal::CaptureStderr();
    EXPECT_EQ(ergebnis_schreiben("daten.schnell/", E_MIN, 4, 1, 1, t.Z, t.N, 1, clock()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Ergebnisdatei daten.schnell/e.min.4.Z.txt kann nicht angelegt werden: "
              "No such file or directory\n");
}

// A triple that cannot be written whole (the file size limit stands in for a
// full disk) is reported, and the files of an earlier run keep their names
// and contents; no temporary file is left behind.
TEST_F(Ergebnisdatei, SchreibfehlerLaesstAlteDateienStehen)
{
    tabelle alt_(2, {5, 5, 5, 5}, {6, 3, 3, 6});
    ergebnis_schreiben("daten/", E_MIN, 5, 5, 6, alt_.Z, alt_.N, 2, clock());
    const std::string z = lies("daten/e.min.5.Z.txt"), n = lies("daten/e.min.5.N.txt"),
                      s = lies("daten/e.min.5.txt");

    const int groesse = 60;
    std::vector<long> zaehler(groesse * groesse, 123456789), nenner(groesse * groesse, 987654321);
    tabelle neu(groesse, zaehler, nenner);
    fflush(NULL);
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit grenze = {8192, 8192};
        setrlimit(RLIMIT_FSIZE, &grenze);
        if (freopen("fehler.txt", "w", stderr) == NULL) _exit(2);
        const int ergebnis =
            ergebnis_schreiben("daten/", E_MIN, 5, 1, 2, neu.Z, neu.N, groesse, clock());
        fflush(stderr);
        _exit(ergebnis == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(lies("fehler.txt").substr(0, 33), "Ergebnisdatei daten/e.min.5.Z.txt");
    EXPECT_NE(lies("fehler.txt").find(": File too large\n"), std::string::npos) << lies("fehler.txt");
    EXPECT_EQ(lies("daten/e.min.5.Z.txt"), z);
    EXPECT_EQ(lies("daten/e.min.5.N.txt"), n);
    EXPECT_EQ(lies("daten/e.min.5.txt"), s);
    EXPECT_EQ(eintraege("daten"),
              (std::vector<std::string>{"e.min.5.N.txt", "e.min.5.Z.txt", "e.min.5.txt"}));
}
