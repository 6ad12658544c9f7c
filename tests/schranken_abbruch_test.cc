// A worker killed while it replaces result triples: at every moment the files
// under the real names are the old triple whole, the new triple whole, or a
// triple without its summary; the next writer into the directory removes the
// temporary files of the dead one and leaves those of a live one alone.
//
// This program brings its own fflush, fsync, unlink and rename, which count
// their calls and hand them on to the C library; the k-th counted call ends the
// process with SIGKILL before it happens.
#include "schranken.h"

#include <gtest/gtest.h>

#include "testhilfen.h"

#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

long abbruch_bei = 0;  // 0: no kill
long aufrufe = 0;

void zaehlen()
{
    if (abbruch_bei > 0 && ++aufrufe == abbruch_bei) raise(SIGKILL);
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
