// A worker killed while it replaces result triples: at every moment the files
// under the real names are the old triple whole, the new triple whole, or a
// triple without its summary; the next writer into the directory removes the
// temporary files of the dead one and leaves those of a live one alone.
//
// A worker sent SIGTERM at any of these moments, and in the rewrites of the
// job file: the job is put back or recorded as done, never left claimed, and
// only whole triples and no temporary file are left.
//
// This program brings its own fflush, fsync, unlink and rename, which count
// their calls and hand them on to the C library; the k-th counted call raises
// a signal (SIGKILL, which ends the process, or SIGTERM) before it happens.
#include "schranken.h"

#include <gtest/gtest.h>

#include "testhilfen.h"

#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

long abbruch_bei = 0;  // 0: no signal
int abbruch_mit = SIGKILL;
long aufrufe = 0;

void zaehlen()
{
    if (abbruch_bei > 0 && ++aufrufe == abbruch_bei) raise(abbruch_mit);
}

template <typename F>
F weiter(const char* name)
{
    return (F)dlsym(RTLD_NEXT, name);
}

}  // namespace

extern "C" int fflush(FILE* datei)
{
    if (datei != NULL && datei != stdout && datei != stderr) zaehlen();
    static auto echt = weiter<int (*)(FILE*)>("fflush");
    return echt(datei);
}

extern "C" int fsync(int fd)
{
    zaehlen();
    static auto echt = weiter<int (*)(int)>("fsync");
    return echt(fd);
}

extern "C" int unlink(const char* name) noexcept
{
    zaehlen();
    static auto echt = weiter<int (*)(const char*)>("unlink");
    return echt(name);
}

extern "C" int rename(const char* alt, const char* neu) noexcept
{
    zaehlen();
    static auto echt = weiter<int (*)(const char*, const char*)>("rename");
    return echt(alt, neu);
}

namespace {

const char* const STAEMME[] = {"daten/e.min.10", "daten/e.max.10"};

// The three files of a triple under their real names, the CPU time masked;
// a missing file as "-".
struct tripel {
    std::string Z, N, summe;
    bool operator==(const tripel& t) const { return Z == t.Z && N == t.N && summe == t.summe; }
};

std::string oder_fehlt(const std::string& name)
{
    struct stat st;
    return stat(name.c_str(), &st) == 0 ? lies(name) : "-";
}

tripel lesen(const std::string& stamm)
{
    tripel t = {oder_fehlt(stamm + ".Z.txt"), oder_fehlt(stamm + ".N.txt"),
                oder_fehlt(stamm + ".txt")};
    const size_t zeit = t.summe.find("CPU-Zeit = ");
    if (zeit != std::string::npos) t.summe.erase(zeit);
    return t;
}

// Runs the driver in a child, killed at the k-th counted call (0: never);
// returns the child's wait status.
int im_kind(int (*treiber)(int), int m, long k)
{
    fflush(NULL);
    const pid_t kind = fork();
    if (kind == 0) {
        if (freopen("/dev/null", "w", stdout) == NULL) _exit(3);
        aufrufe = 0;
        abbruch_bei = k;
        _exit(treiber(m) == 1 ? 0 : 2);
    }
    int status = -1;
    waitpid(kind, &status, 0);
    return status;
}

std::vector<std::string> zwischendateien()
{
    std::vector<std::string> namen;
    for (const std::string& name : eintraege("daten"))
        if (name.find(".tmp.") != std::string::npos) namen.push_back(name);
    return namen;
}

class Abbruch : public Arbeitsverzeichnis {
protected:
    void SetUp() override
    {
        Arbeitsverzeichnis::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(mkdir("daten", 0777), 0);
    }
};

}  // namespace

TEST_F(Abbruch, JederAugenblickAlteNeueOderUnvollstaendigeTripel)
{
    // The old triples come from ee 10, the new ones from e 10; their tables
    // differ in the rows of the directions that ee does not solve.
    ASSERT_EQ(im_kind(schranken_egalitaer_einfach, 10, 0), 0);
    tripel alt[2], neu[2];
    for (int i = 0; i < 2; i++) alt[i] = lesen(STAEMME[i]);
    ASSERT_EQ(im_kind(schranken_egalitaer, 10, 0), 0);
    for (int i = 0; i < 2; i++) {
        neu[i] = lesen(STAEMME[i]);
        ASSERT_FALSE(neu[i] == alt[i]) << STAEMME[i];
    }

    auto alte_einsetzen = [&]() {
        std::filesystem::remove_all("daten");
        ASSERT_EQ(mkdir("daten", 0777), 0);
        for (int i = 0; i < 2; i++) {
            const std::string stamm = STAEMME[i];
            std::ofstream(stamm + ".Z.txt") << alt[i].Z;
            std::ofstream(stamm + ".N.txt") << alt[i].N;
            std::ofstream(stamm + ".txt") << alt[i].summe << "CPU-Zeit = 0.000\n";
        }
    };

    long getoetet = 0;
    for (long k = 1;; k++) {
        alte_einsetzen();
        const int status = im_kind(schranken_egalitaer, 10, k);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            break;  // k is beyond the last counted call
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << k;
        getoetet++;
        for (int i = 0; i < 2; i++) {
            const tripel t = lesen(STAEMME[i]);
            // Without its summary a triple is incomplete, but its two tables
            // are still read by the reports that need no summary: they must
            // never be an old table beside a new one.
            const bool tabellen_ein_paar = t.Z == "-" || t.N == "-" ||
                                           (t.Z == neu[i].Z && t.N == neu[i].N) ||
                                           (t.Z == alt[i].Z && t.N == alt[i].N);
            EXPECT_TRUE(t == alt[i] || t == neu[i] || (t.summe == "-" && tabellen_ein_paar))
                << "Abbruch beim Aufruf " << k << ": " << STAEMME[i] << " gemischt";
        }
        // The next writer removes what the dead one left.
        ASSERT_EQ(im_kind(schranken_egalitaer, 10, 0), 0);
        EXPECT_EQ(zwischendateien(), std::vector<std::string>{}) << k;
        for (int i = 0; i < 2; i++) EXPECT_TRUE(lesen(STAEMME[i]) == neu[i]) << k;
    }
    // Every file is written, flushed, renamed: many moments were tried.
    EXPECT_GE(getoetet, 12);
}

// The temporary file of a writer that still runs (it holds its lock) stays;
// once that writer is gone it is removed. Names of other forms are left alone.
TEST_F(Abbruch, NurTemporaereDateienToterSchreiberWerdenEntfernt)
{
    const std::string lebend = "daten/e.min.10.N.txt.tmp.12345";
    const std::vector<std::string> fremd = {"daten/e.min.10.txt.tmp", "daten/notiz.txt.tmp.7",
                                            "daten/e.min.10.txt.tmp.7x", "daten/e.mit.10.txt.tmp.7"};
    for (const std::string& name : fremd) std::ofstream(name) << "x";
    const int fd = open(lebend.c_str(), O_WRONLY | O_CREAT, 0666);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    std::ofstream("daten/ve.max.7.Z.txt.tmp.999") << "tot";

    ASSERT_EQ(im_kind(schranken_egalitaer, 10, 0), 0);
    std::vector<std::string> erwartet = {"e.max.10.N.txt", "e.max.10.Z.txt", "e.max.10.txt",
                                         "e.min.10.N.txt", "e.min.10.Z.txt", "e.min.10.txt",
                                         "e.min.10.txt.tmp", "e.min.10.txt.tmp.7x",
                                         "e.min.10.N.txt.tmp.12345", "e.mit.10.txt.tmp.7",
                                         "notiz.txt.tmp.7"};
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(eintraege("daten"), erwartet);

    close(fd);
    ASSERT_EQ(im_kind(schranken_egalitaer, 10, 0), 0);
    erwartet.erase(std::find(erwartet.begin(), erwartet.end(), "e.min.10.N.txt.tmp.12345"));
    EXPECT_EQ(eintraege("daten"), erwartet);
}

namespace {

// The worker's loop over its steps as its main runs it, in a child whose k-th
// counted call raises SIGTERM (0: none); standard error goes to "meldungen".
// Returns the child's wait status.
int arbeiter_im_kind(long k)
{
    fflush(NULL);
    const pid_t kind = fork();
    if (kind == 0) {
        if (freopen("/dev/null", "w", stdout) == NULL) _exit(3);
        if (freopen("meldungen", "w", stderr) == NULL) _exit(3);
        abbruch_vorbereiten();
        aufrufe = 0;
        abbruch_bei = k;
        abbruch_mit = SIGTERM;
        std::vector<std::string> gesperrt;
        int schritt = 1;
        while (schritt > 0 && abbruch_signal == 0) schritt = schranken_einzeln(0, &gesperrt);
        fflush(stderr);
        _exit(abbruch_signal != 0 ? 128 + abbruch_signal : schritt == 0 ? 0 : 1);
    }
    int status = -1;
    waitpid(kind, &status, 0);
    return status;
}

}  // namespace

// Two jobs, one per result directory; SIGTERM at every counted call of the
// run, from the claim of the first job to the claim that finds nothing left.
TEST_F(Abbruch, SignalLegtDenAuftragZurueckOderTraegtIhnEin)
{
    struct job {
        const char *offen, *fertig, *name;
        std::vector<std::string> staemme;
    };
    const job jobs[2] = {
        {"e 10", "fertig 10 e", "e 10", {"daten/e.min.10", "daten/e.max.10"}},
        {"se 8", "fertig 8 se", "se 8", {"daten.schnell/e.min.8", "daten.schnell/e.max.8"}},
    };
    auto neu_anfangen = [&]() {
        for (const char* d : {"daten", "daten.schnell"}) {
            std::filesystem::remove_all(d);
            ASSERT_EQ(mkdir(d, 0777), 0);
        }
        std::ofstream("schranken.config.txt") << jobs[0].offen << "\n" << jobs[1].offen << "\n";
    };

    neu_anfangen();
    ASSERT_EQ(arbeiter_im_kind(0), 0);
    std::vector<tripel> ganz[2];
    for (int j = 0; j < 2; j++)
        for (const std::string& stamm : jobs[j].staemme) ganz[j].push_back(lesen(stamm));

    const tripel fehlt = {"-", "-", "-"};
    int zurueck[2] = {0, 0}, erster_fertig = 0, ein_tripel_zurueck = 0;
    for (long k = 1;; k++) {
        neu_anfangen();
        const int status = arbeiter_im_kind(k);
        ASSERT_TRUE(WIFEXITED(status)) << k;
        if (WEXITSTATUS(status) == 0) break;  // k is beyond the last counted call
        ASSERT_EQ(WEXITSTATUS(status), 128 + SIGTERM) << k;

        // Each line open or done, never claimed; the second done only after
        // the first.
        std::istringstream datei(lies("schranken.config.txt"));
        std::string zeile[2], rest;
        std::getline(datei, zeile[0]);
        std::getline(datei, zeile[1]);
        EXPECT_FALSE(std::getline(datei, rest)) << k;
        bool fertig[2];
        for (int j = 0; j < 2; j++) {
            fertig[j] = zeile[j] == jobs[j].fertig;
            ASSERT_TRUE(fertig[j] || zeile[j] == jobs[j].offen) << k << ": " << zeile[j];
        }
        EXPECT_FALSE(fertig[1] && !fertig[0]) << k;

        // Only whole triples; all of them for a job that is done.
        int geschrieben[2] = {0, 0};
        for (int j = 0; j < 2; j++)
            for (size_t t = 0; t < jobs[j].staemme.size(); t++) {
                const tripel da = lesen(jobs[j].staemme[t]);
                EXPECT_TRUE(da == ganz[j][t] || (!fertig[j] && da == fehlt))
                    << k << ": " << jobs[j].staemme[t];
                if (da == ganz[j][t]) geschrieben[j]++;
            }

        // The job put back is named; a signal in the record of the first job
        // or in the claim that follows it leaves nothing to put back.
        const std::string meldung = lies("meldungen");
        auto zurueckgelegt = [&](int j) {
            return std::string("Auftrag ") + jobs[j].name +
                   " wieder offen: Abbruch durch SIGTERM\n";
        };
        int j = !fertig[0] ? 0 : !fertig[1] ? 1 : 2;
        if (j == 1 && meldung.empty()) {
            erster_fertig++;
            j = 2;
        }
        if (j < 2) {
            EXPECT_EQ(meldung, zurueckgelegt(j)) << k;
            zurueck[j]++;
            if (geschrieben[j] > 0) ein_tripel_zurueck++;
        } else {
            EXPECT_EQ(meldung, "") << k;
        }
        for (const char* d : {".", "daten", "daten.schnell"})
            for (const std::string& name : eintraege(d))
                EXPECT_EQ(name.find(".tmp"), std::string::npos) << k << ": " << d << "/" << name;
    }
    // Each job was put back from many moments, with its first triple written
    // and without; some signals came while the first job's last triple or its
    // record was written, and it was recorded as done.
    EXPECT_GE(zurueck[0], 10);
    EXPECT_GE(zurueck[1], 10);
    EXPECT_GE(ein_tripel_zurueck, 2);
    EXPECT_GE(erster_fertig, 3);
}
