// The job-file step: reading job lines, claiming and recording, and that a
// failed rewrite leaves the job file as it was.
#include "schranken.h"

#include <gtest/gtest.h>

#include "testhilfen.h"

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

void schreibe(const std::string& name, const std::string& text)
{
    std::ofstream f(name, std::ios::binary);
    f << text;
}

bool gibt_es(const std::string& name)
{
    struct stat st;
    return stat(name.c_str(), &st) == 0;
}

// Each test runs in its own scratch directory, with the two result
// directories that a job is claimed only for.
class Auftragsdatei : public MitErgebnisverzeichnissen {
};

// The name of this process's copy of the job file.
std::string kopie_name() { return zwischendateiname("schranken.config.txt", (long)getpid()); }

// Whether a copy of the job file, of any worker, is left in the directory.
bool kopie_uebrig()
{
    for (const std::string& name : eintraege("."))
        if (name.rfind("schranken.config.txt.tmp", 0) == 0) return true;
    return false;
}

const char* code_von(const auftrag& a) { return auftragsarten[a.art].code; }

}  // namespace

TEST(Auftragszeile, OffeneZeilenUndKeineAuftraege)
{
    struct fall {
        const char* zeile;
        const char* code;  // NULL: no job
        int m;
        const char* mtext;
    };
    const fall faelle[] = {
        {"e 10\n", "e", 10, "10"},
        {"e10\n", "e", 10, "10"},
        {"e\t 12 und mehr\n", "e", 12, "12"},
        {"ve 7\n", "ve", 7, "7"},
        {"ve7", "ve", 7, "7"},
        {"e +8\n", "e", 8, "8"},
        {"e -3\n", "e", -3, "-3"},
        {"e 007\n", "e", 7, "7"},
        {"e 2147483647\n", "e", INT_MAX, "2147483647"},
        {"e -2147483648\n", "e", INT_MIN, "-2147483648"},
        // beyond the int range: kept as text, refused through INT_MAX/INT_MIN
        {"e 2147483648\n", "e", INT_MAX, "2147483648"},
        {"e 99999999999\n", "e", INT_MAX, "99999999999"},
        {"ve -0000099999999999 x\n", "ve", INT_MIN, "-99999999999"},
        {"e 00000000000000000005\n", "e", 5, "5"},
        {" e 10\n", NULL, 0, NULL},
        {"e\n", NULL, 0, NULL},
        {"e x 10\n", NULL, 0, NULL},
        {"e - 5\n", NULL, 0, NULL},
        {"# e 10\n", NULL, 0, NULL},
        {"E 10\n", NULL, 0, NULL},
        {"(mache 10 e)\n", NULL, 0, NULL},
        {"fertig 10 e\n", NULL, 0, NULL},
        {"nicht geloest 10 ve\n", NULL, 0, NULL},
        {"\n", NULL, 0, NULL},
    };
    for (const fall& f : faelle) {
        auftrag a;
        const int gelesen = auftragszeile_lesen(f.zeile, &a);
        if (f.code == NULL) {
            EXPECT_EQ(gelesen, 0) << f.zeile;
            continue;
        }
        ASSERT_EQ(gelesen, 1) << f.zeile;
        EXPECT_STREQ(code_von(a), f.code) << f.zeile;
        EXPECT_EQ(a.m, f.m) << f.zeile;
        EXPECT_EQ(a.mtext, f.mtext) << f.zeile;
    }
    // Every code's line is read as that code and no other, also when one code
    // is the start of another.
    for (int art = 0; art < auftragsarten_anzahl; art++) {
        const std::string zeile = std::string(auftragsarten[art].code) + " 9 weitere Worte\n";
        auftrag a;
        ASSERT_EQ(auftragszeile_lesen(zeile.c_str(), &a), 1) << zeile;
        EXPECT_EQ(a.art, art) << zeile;
        EXPECT_EQ(a.m, 9) << zeile;
    }
}

TEST_F(Auftragsdatei, UebernehmenUndAbschliessenErsetzenNurDieEigeneZeile)
{
    // A stale claimed line of the same job above, lines that are no jobs, a
    // claimed line with further words, and an open last line without newline.
    const std::string vorher =
        "# Auftraege\n"
        "\n"
        " e 8\n"
        "e\n"
        "(mache 5 ve)\n"
        "e10 und ein Kommentar\n"
        "ve 5\n";
    schreibe("schranken.config.txt", vorher);

    auftrag a;
    ASSERT_EQ(auftrag_uebernehmen("", &a), 1);
    EXPECT_STREQ(code_von(a), "e");
    EXPECT_EQ(a.m, 10);
    const std::string nach1 =
        "# Auftraege\n\n e 8\ne\n(mache 5 ve)\n(mache 10 e)\nve 5\n";
    EXPECT_EQ(lies("schranken.config.txt"), nach1);
    EXPECT_FALSE(kopie_uebrig());

    auftrag b;
    ASSERT_EQ(auftrag_uebernehmen("", &b), 1);
    EXPECT_STREQ(code_von(b), "ve");
    EXPECT_EQ(b.m, 5);
    const std::string nach2 =
        "# Auftraege\n\n e 8\ne\n(mache 5 ve)\n(mache 10 e)\n(mache 5 ve)\n";
    EXPECT_EQ(lies("schranken.config.txt"), nach2);

    // No open job left: nothing claimed, the file unchanged, no copy left.
    auftrag c;
    EXPECT_EQ(auftrag_uebernehmen("", &c), 0);
    EXPECT_EQ(lies("schranken.config.txt"), nach2);
    EXPECT_FALSE(kopie_uebrig());

    // Recording the ve job marks the first claimed line of that job (the
    // stale one, which has the same form); recording e marks its own line.
    ASSERT_EQ(auftrag_abschliessen("", &a, 1), 1);
    ASSERT_EQ(auftrag_abschliessen("", &b, 0), 1);
    EXPECT_EQ(lies("schranken.config.txt"),
              "# Auftraege\n\n e 8\ne\nnicht geloest 5 ve\nfertig 10 e\n(mache 5 ve)\n");

    // A job whose claimed line is gone changes nothing.
    auftrag d;
    ASSERT_EQ(auftragszeile_lesen("e 44\n", &d), 1);
    const std::string stand = lies("schranken.config.txt");
    EXPECT_EQ(auftrag_abschliessen("", &d, 1), 0);
    EXPECT_EQ(lies("schranken.config.txt"), stand);
    EXPECT_FALSE(kopie_uebrig());
}

TEST_F(Auftragsdatei, ZahlAusserhalbDesBereichsBleibtWoertlich)
{
    schreibe("schranken.config.txt", "e 99999999999\n");
    auftrag a;
    ASSERT_EQ(auftrag_uebernehmen("", &a), 1);
    EXPECT_EQ(lies("schranken.config.txt"), "(mache 99999999999 e)\n");
    ASSERT_EQ(auftrag_abschliessen("", &a, 0), 1);
    EXPECT_EQ(lies("schranken.config.txt"), "nicht geloest 99999999999 e\n");
}


TEST_F(Auftragsdatei, ElternverzeichnisMitPfadmodus)
{
    schreibe("schranken.config.txt", "ve 7\n");
    ASSERT_EQ(mkdir("unten", 0777), 0);
    ASSERT_EQ(mkdir("unten/daten", 0777), 0);
    ASSERT_EQ(chdir("unten"), 0);
    auftrag a;
    EXPECT_EQ(auftrag_uebernehmen("../", &a), 1);
    EXPECT_FALSE(gibt_es("schranken.config.txt"));
    ASSERT_EQ(chdir(".."), 0);
    EXPECT_EQ(lies("schranken.config.txt"), "(mache 7 ve)\n");
}

TEST_F(Auftragsdatei, KopieNichtAnlegbarLaesstDieDateiUnveraendert)
{
    const std::string vorher = "e 10\n(mache 7 ve)\n";
    schreibe("schranken.config.txt", vorher);
    // A directory in place of the copy: the copy cannot be created.
    ASSERT_EQ(mkdir(kopie_name().c_str(), 0777), 0);
    auftrag a;
    testing::internal::CaptureStderr();
    EXPECT_EQ(auftrag_uebernehmen("", &a), -1);
    EXPECT_EQ(lies("schranken.config.txt"), vorher);
    ASSERT_EQ(auftragszeile_lesen("ve 7\n", &a), 1);
    EXPECT_EQ(auftrag_abschliessen("", &a, 1), -1);
    EXPECT_EQ(lies("schranken.config.txt"), vorher);
    const std::string meldung = "Auftragsdatei schranken.config.txt kann nicht umgeschrieben "
                                "werden: " + kopie_name() + ": Is a directory\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), meldung + meldung);
}

// A copy that cannot be written whole (the file size limit stands in for a
// full disk) is never installed: the job file keeps every line.
TEST_F(Auftragsdatei, SchreibfehlerLaesstDieDateiUnveraendert)
{
    std::string vorher = "e 10\n";
    for (int k = 0; k < 2000; k++) vorher += "# Zeile " + std::to_string(k) + "\n";
    vorher += "(mache 7 ve)\n";
    schreibe("schranken.config.txt", vorher);

    for (int schritt = 0; schritt < 2; schritt++) {
        fflush(NULL);
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            signal(SIGXFSZ, SIG_IGN);
            struct rlimit grenze = {4096, 4096};
            setrlimit(RLIMIT_FSIZE, &grenze);
            auftrag a;
            int ergebnis;
            if (schritt == 0) {
                ergebnis = auftrag_uebernehmen("", &a);
            } else {
                auftragszeile_lesen("ve 7\n", &a);
                ergebnis = auftrag_abschliessen("", &a, 1);
            }
            _exit(ergebnis == -1 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "Schritt " << schritt;
        EXPECT_EQ(lies("schranken.config.txt"), vorher);
        EXPECT_FALSE(kopie_uebrig());
    }
}

// Workers started at once on one job file: each job is claimed by exactly
// one of them, and every line ends recorded.
TEST_F(Auftragsdatei, MehrereArbeiterNehmenVerschiedeneAuftraege)
{
    const int auftraege = 60, arbeiter = 4;
    std::string vorher = "# gemeinsam\n";
    for (int k = 0; k < auftraege; k++) vorher += (k % 2 ? "ve " : "e ") + std::to_string(100 + k) + "\n";
    schreibe("schranken.config.txt", vorher);

    std::vector<pid_t> kinder;
    fflush(NULL);
    for (int w = 0; w < arbeiter; w++) {
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            FILE* protokoll = fopen(("genommen." + std::to_string(w)).c_str(), "w");
            auftrag a;
            while (auftrag_uebernehmen("", &a) == 1) {
                fprintf(protokoll, "%s %d\n", auftragsarten[a.art].code, a.m);
                if (auftrag_abschliessen("", &a, a.m % 3 != 0) != 1) _exit(2);
            }
            fclose(protokoll);
            _exit(0);
        }
        kinder.push_back(kind);
    }
    for (pid_t kind : kinder) {
        int status = 0;
        ASSERT_EQ(waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    std::multiset<std::string> genommen;
    for (int w = 0; w < arbeiter; w++) {
        std::istringstream s(lies("genommen." + std::to_string(w)));
        std::string zeile;
        while (std::getline(s, zeile)) genommen.insert(zeile);
    }
    std::string erwartet = "# gemeinsam\n";
    std::multiset<std::string> alle;
    for (int k = 0; k < auftraege; k++) {
        const std::string code = k % 2 ? "ve" : "e";
        const int m = 100 + k;
        alle.insert(code + " " + std::to_string(m));
        erwartet += std::string(m % 3 != 0 ? "fertig " : "nicht geloest ") + std::to_string(m) +
                    " " + code + "\n";
    }
    EXPECT_EQ(genommen, alle);
    EXPECT_EQ(lies("schranken.config.txt"), erwartet);
}

// The job file as a claim and a record leave it: its bytes, its mode, whether
// the name is a symbolic link; and the job files that cannot be read. Each
// case sets up the file, claims, and records the claimed job as done.
TEST_F(Auftragsdatei, UmschreibenBehaeltArtUndInhalt)
{
    const std::string nul = std::string("# a\0b", 5) + "\n";
    const std::string lang = std::string(1500, '#');
    const std::string ziffern = "1" + std::string(1199, '0');
    struct fall {
        const char* name;
        std::string vorher;
        mode_t modus;
        int verweis;             // 1: schranken.config.txt is a link to liste/auftraege
        int uebernommen;         // result of the claim
        std::string nach_uebernahme, nach_abschluss;
    };
    const fall faelle[] = {
        {"plain", "e 5\n", 0644, 0, 1, "(mache 5 e)\n", "fertig 5 e\n"},
        {"read-only", "# x\ne 5\n", 0444, 0, 1, "# x\n(mache 5 e)\n", "# x\nfertig 5 e\n"},
        {"private", "e 5\nve 7", 0600, 0, 1, "(mache 5 e)\nve 7", "fertig 5 e\nve 7"},
        {"link", "ve 7\n", 0640, 1, 1, "(mache 7 ve)\n", "fertig 7 ve\n"},
        {"NUL in a comment", nul + "e 5\n" + nul, 0644, 0, 1, nul + "(mache 5 e)\n" + nul,
         nul + "fertig 5 e\n" + nul},
        {"long comment hiding a job text", lang + "e 5\n", 0644, 0, 0, lang + "e 5\n",
         lang + "e 5\n"},
        {"long job line", "e 5 " + lang + "\ne 7\n", 0644, 0, 1, "(mache 5 e)\ne 7\n",
         "fertig 5 e\ne 7\n"},
        {"1200-digit m", "e " + ziffern + "\n", 0644, 0, 1, "(mache " + ziffern + " e)\n",
         "fertig " + ziffern + " e\n"},
        {"NUL in a job line", std::string("e 5\0 x", 6) + "\n", 0644, 0, 1, "(mache 5 e)\n",
         "fertig 5 e\n"},
    };
    for (const fall& f : faelle) {
        std::filesystem::remove_all("liste");
        std::filesystem::remove("schranken.config.txt");
        ASSERT_EQ(mkdir("liste", 0777), 0);
        const std::string datei = f.verweis ? "liste/auftraege" : "schranken.config.txt";
        schreibe(datei, f.vorher);
        ASSERT_EQ(chmod(datei.c_str(), f.modus), 0);
        if (f.verweis) {
            ASSERT_EQ(symlink("liste/auftraege", "schranken.config.txt"), 0);
        }
        // As root, the owner is kept too.
        const uid_t besitzer = geteuid() == 0 ? 4321 : geteuid();
        if (geteuid() == 0) {
            ASSERT_EQ(chown(datei.c_str(), besitzer, 4321), 0);
        }

        auto pruefen = [&](const std::string& inhalt, const char* schritt) {
            struct stat st;
            EXPECT_EQ(lies(datei), inhalt) << f.name << ", " << schritt;
            ASSERT_EQ(stat(datei.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, f.modus) << f.name << ", " << schritt;
            EXPECT_EQ(st.st_uid, besitzer) << f.name << ", " << schritt;
            ASSERT_EQ(lstat("schranken.config.txt", &st), 0);
            EXPECT_EQ(S_ISLNK(st.st_mode), f.verweis == 1) << f.name << ", " << schritt;
            const std::vector<std::string> neben_ziel =
                f.verweis ? std::vector<std::string>{"auftraege", "auftraege.lock"}
                          : std::vector<std::string>{};
            EXPECT_EQ(eintraege("liste"), neben_ziel) << f.name << ", " << schritt;
        };
        auftrag a;
        EXPECT_EQ(auftrag_uebernehmen("", &a), f.uebernommen) << f.name;
        pruefen(f.nach_uebernahme, "claim");
        if (f.uebernommen == 1) {
            EXPECT_EQ(auftrag_abschliessen("", &a, 1), 1) << f.name;
            pruefen(f.nach_abschluss, "record");
        }
    }
}

// A job file that is missing, a dangling link or a directory: the message
// names it and the reason, nothing is claimed and nothing is created.
TEST_F(Auftragsdatei, UnlesbareAuftragsdateiWirdGemeldet)
{
    struct fall {
        const char* name;
        int verweis, verzeichnis;
        const char* grund;
    };
    const fall faelle[] = {
        {"missing", 0, 0, "No such file or directory"},
        {"dangling link", 1, 0, "No such file or directory"},
        {"directory", 0, 1, "Is a directory"},
    };
    for (const fall& f : faelle) {
        std::filesystem::remove_all("schranken.config.txt");
        std::filesystem::remove("schranken.config.txt.lock");
        if (f.verweis) {
            ASSERT_EQ(symlink("fehlt", "schranken.config.txt"), 0);
        }
        if (f.verzeichnis) {
            ASSERT_EQ(mkdir("schranken.config.txt", 0777), 0);
        }
        const std::vector<std::string> vorher = eintraege(".");
        testing::internal::CaptureStderr();
        EXPECT_EQ(schranken_einzeln(0), -1) << f.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("Auftragsdatei schranken.config.txt kann nicht gelesen werden: ") +
                      f.grund + "\n")
            << f.name;
        std::vector<std::string> nachher = eintraege(".");
        nachher.erase(std::remove(nachher.begin(), nachher.end(), "schranken.config.txt.lock"),
                      nachher.end());
        EXPECT_EQ(nachher, vorher) << f.name;
    }
}
