// Every driver stopped by a signal at each of its directions (at m = 20 also
// in the correction rounds): it returns ERGEBNIS_ABGEBROCHEN without another
// solve, and the result files it leaves are the whole triples of the phases
// it finished before the signal, those of an uninterrupted run.
//
// This program brings its own simplexzeile_drucken, the line every driver
// prints after each solve of a direction; the linker takes it in place of the
// worker's. The j-th call sets abbruch_signal as the signal handler would.
#include "schranken.h"

#include <gtest/gtest.h>

#include "testhilfen.h"

#include <csignal>
#include <map>
#include <string>
#include <sys/stat.h>

namespace {

long signal_bei = 0;  // 0: never
long loesungen = 0;

}  // namespace

void simplexzeile_drucken(int32_t, int, int)
{
    if (++loesungen == signal_bei) abbruch_signal = SIGTERM;
}

namespace {

// The result files in daten/ and daten.schnell/ by name, the CPU time masked.
std::map<std::string, std::string> ergebnisse()
{
    std::map<std::string, std::string> dateien;
    for (const char* d : {"daten", "daten.schnell"})
        for (const std::string& name : eintraege(d)) {
            std::string inhalt = lies(std::string(d) + "/" + name);
            const size_t zeit = inhalt.find("CPU-Zeit = ");
            if (zeit != std::string::npos) inhalt.erase(zeit);
            dateien[std::string(d) + "/" + name] = inhalt;
        }
    return dateien;
}

class Signal : public Arbeitsverzeichnis {
protected:
    void TearDown() override
    {
        abbruch_signal = 0;
        signal_bei = 0;
        Arbeitsverzeichnis::TearDown();
    }
    // Runs the driver of code row art with m in fresh result directories;
    // with j > 0 the signal comes at its j-th solve, with j == 0 before it
    // starts, with j < 0 never.
    int laufen(int art, int m, long j)
    {
        for (const char* d : {"daten", "daten.schnell"}) {
            std::filesystem::remove_all(d);
            EXPECT_EQ(mkdir(d, 0777), 0);
        }
        abbruch_signal = j == 0 ? SIGTERM : 0;
        signal_bei = j;
        loesungen = 0;
        testing::internal::CaptureStdout();
        const int ergebnis = auftragsarten[art].treiber(m);
        testing::internal::GetCapturedStdout();
        abbruch_signal = 0;
        return ergebnis;
    }
};

}  // namespace

TEST_F(Signal, JederTreiberHaeltAnJederRichtung)
{
    // m = 20 also has the correction rounds of the daten.schnell/ drivers
    for (int art = 0; art < auftragsarten_anzahl; art++) {
        for (int m : {10, 20}) {
            const std::string code = auftragsarten[art].code + (" " + std::to_string(m));
            ASSERT_EQ(laufen(art, m, -1), 1) << code;
            const std::map<std::string, std::string> ganz = ergebnisse();
            const long alle = loesungen;
            ASSERT_GE(alle, 1) << code;

            int mit_tripel = 0;
            for (long j = 0; j <= alle; j++) {
                EXPECT_EQ(laufen(art, m, j), ERGEBNIS_ABGEBROCHEN) << code << ", Loesung " << j;
                EXPECT_EQ(loesungen, j) << code << ": solves after the signal";
                const std::map<std::string, std::string> da = ergebnisse();
                // Whole triples of an uninterrupted run, none in part.
                std::map<std::string, int> je_tripel;
                for (const auto& datei : da) {
                    EXPECT_EQ(ganz.count(datei.first), 1u) << code << " " << j << ": " << datei.first;
                    if (ganz.count(datei.first) == 1) {
                        EXPECT_EQ(datei.second, ganz.at(datei.first)) << code << " " << j << ": " << datei.first;
                    }
                    // e.min.10.Z.txt, e.min.10.N.txt and e.min.10.txt: e.min.10
                    std::string stamm = datei.first.substr(0, datei.first.size() - 4);
                    if (stamm.back() == 'Z' || stamm.back() == 'N') stamm.resize(stamm.size() - 2);
                    je_tripel[stamm]++;
                }
                for (const auto& t : je_tripel) EXPECT_EQ(t.second, 3) << code << " " << j << ": " << t.first;
                if (j == 0) {
                    EXPECT_TRUE(da.empty()) << code;
                }
                if (!da.empty()) mit_tripel++;
            }
            // The drivers of both bounds were also stopped after their first
            // triple was written.
            if (ganz.size() == 6) {
                EXPECT_GE(mit_tripel, 1) << code;
            }
        }
    }
}
