// Where the drivers take the start point of the CPU time in their result
// files, and that a vertex which could not be corrected in the minimum phase
// of a schnell driver also keeps its maximum phase from writing.
//
// This program brings its own processor clock and its own count of violated
// rows; the linker then takes these in place of the worker's. The clock stands
// still except that every progress line that prints the "Programmzeit"
// advances it by one second, so a time value names the progress line it was
// taken after, and the CPU-Zeit of a file counts the progress lines printed
// between the start point and the writing of the file.
#include "schranken.h"

#include <gtest/gtest.h>

#include "testhilfen.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

clock_t uhr = 0;

// When set, the final check of every direction that the minimum phase solves
// reports one violated row more than there is.
int korrektur_verhindern = 0;

}  // namespace

clock_t prozessorzeit(void)
{
    return uhr;
}

double programmzeit(void)
{
    uhr += CLOCKS_PER_SEC;
    return (double)uhr / (double)CLOCKS_PER_SEC;
}

int32_t verletzte_zeilen_zaehlen(const schnellzustand* s, int32_t grenze)
{
    int32_t anzahl = 0;
    for (int32_t q = 0; q < s->dimUa.zeilen; q++) {
        if (zeile_verletzt(s->Ua[q], s->n, s->xZ, s->xN)) {
            anzahl++;
            if (grenze > 0 && anzahl >= grenze) break;
        }
    }
    int minimieren = 0;
    for (int k = 0; k < s->n; k++)
        if (s->c[k] < 0) minimieren = 1;
    if (korrektur_verhindern && grenze == 0 && minimieren) anzahl++;
    return anzahl;
}

namespace {

// The progress lines of one driver run, and the time that each printed.
struct lauf {
    std::vector<std::string> zeilen;
    std::vector<long> zeit;  // -1 for a line without "Programmzeit = "

    explicit lauf(const std::string& text)
    {
        size_t anfang = 0;
        while (anfang < text.size()) {
            size_t ende = text.find('\n', anfang);
            if (ende == std::string::npos) ende = text.size();
            zeilen.push_back(text.substr(anfang, ende - anfang));
            anfang = ende + 1;
            const std::string& z = zeilen.back();
            const size_t stelle = z.find("Programmzeit = ");
            zeit.push_back(stelle == std::string::npos ? -1 : std::stol(z.substr(stelle + 15)));
        }
    }
    // The first line from ab on that begins with anfang; -1 if there is none.
    long finde(const std::string& anfang, long ab = 0) const
    {
        for (size_t i = (size_t)ab; i < zeilen.size(); i++)
            if (zeilen[i].compare(0, anfang.size(), anfang) == 0) return (long)i;
        return -1;
    }
    // The time of the first line from ab on that prints one.
    long zeit_ab(long ab) const
    {
        for (size_t i = (size_t)ab; i < zeilen.size(); i++)
            if (zeit[i] >= 0) return zeit[i];
        return -1;
    }
};

// Whole seconds of the CPU-Zeit line of a summary; -1 if there is none.
long cpu_sekunden(const std::string& name)
{
    const std::string text = lies(name);
    const size_t stelle = text.find("CPU-Zeit = ");
    if (stelle == std::string::npos) return -1;
    EXPECT_EQ(text.substr(text.find('.', stelle)), ".000\n") << name;
    return std::stol(text.substr(stelle + 11));
}

class Zeitpunkte : public MitErgebnisverzeichnissen {
protected:
    void SetUp() override
    {
        MitErgebnisverzeichnissen::SetUp();
        if (HasFatalFailure()) return;
        uhr = 0;
        korrektur_verhindern = 0;
    }
};

}  // namespace

// For every driver and each file it writes: the line after which the start
// point lies, and the line before which it lies. The clock at the writing is
// that of the last progress line before the line that follows the writing.
TEST_F(Zeitpunkte, StartpunkteDerCPUZeit)
{
    struct phase {
        const char* datei;
        const char* danach;  // the line printed right after the file
        const char* von;     // the start point lies after this line ...
        const char* bis;     // ... and before the first time printed from this
                             // line on (NULL: the next time after von)
    };
    struct fall {
        int (*treiber)(int m);
        const char* code;
        std::vector<phase> phasen;
    };
    const phase e_min = {"daten/e.min.7.txt", "Minimum gefunden", "es bleiben", NULL};
    const phase e_max = {"daten/e.max.7.txt", "Maximum gefunden", "es bleiben", NULL};
    const phase ve_min = {"daten/ve.min.7.txt", "Minimum gefunden", "Es bleiben", NULL};
    const phase ve_max = {"daten/ve.max.7.txt", "Maximum gefunden", "Es bleiben", NULL};
    const phase se_min = {"daten.schnell/e.min.7.txt", "Minimum gefunden", "es bleiben",
                          "| Minimieren in Richtung"};
    const phase se_max = {"daten.schnell/e.max.7.txt", "Maximum gefunden", "Minimum gefunden",
                          "| Maximieren in Richtung"};
    const phase sve_min = {"daten.schnell/ve.min.7.txt", "Minimum gefunden", "Es bleiben",
                           "| Minimieren in Richtung"};
    const phase sve_max = {"daten.schnell/ve.max.7.txt", "Maximum gefunden", "Minimum gefunden",
                           "| Maximieren in Richtung"};
    const phase fe_max = {"daten.schnell/e.max.7.txt", "Maximum gefunden", "es bleiben",
                          "| Maximieren in Richtung"};
    const phase fve_min = {"daten.schnell/ve.min.7.txt", "Minimum gefunden", "Es bleiben",
                           "| Minimieren in Richtung"};
    const fall faelle[] = {
        {schranken_egalitaer, "e", {e_min, e_max}},
        {schranken_egalitaer_einfach, "ee", {e_min, e_max}},
        {schranken_vollstaendig_egalitaer, "ve", {ve_min, ve_max}},
        {schranken_vollstaendig_egalitaer_einfach, "eve", {ve_min, ve_max}},
        {schranken_egalitaer_schnell, "se", {se_min, se_max}},
        {schranken_vollstaendig_egalitaer_sicher, "gve", {sve_min, sve_max}},
        {schranken_egalitaer_flott_max, "f+e", {fe_max}},
        {schranken_vollstaendig_egalitaer_flott_min, "f-ve", {fve_min}},
    };
    for (const fall& f : faelle) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(f.treiber(7), 1) << f.code;
        const lauf l(testing::internal::GetCapturedStdout());
        for (const phase& p : f.phasen) {
            const long nach = l.finde(p.danach);
            ASSERT_GE(nach, 0) << f.code << " " << p.danach;
            const long geschrieben = l.zeit_ab(nach) - 1;
            const long start = geschrieben - cpu_sekunden(p.datei);
            const long von = l.finde(p.von);
            ASSERT_GE(von, 0) << f.code << " " << p.von;
            const long bis = p.bis == NULL ? von + 1 : l.finde(p.bis, von + 1);
            ASSERT_GT(bis, von) << f.code << " " << p.bis;
            EXPECT_GE(start, l.zeit_ab(von)) << f.code << " " << p.datei;
            EXPECT_LT(start, l.zeit_ab(bis)) << f.code << " " << p.datei;
        }
    }
}

// A direction of the minimum phase whose vertex fails its final check: the
// minimum phase writes nothing, and the maximum phase, whose vertices all
// pass, neither; both print the box, and the job counts as done.
TEST_F(Zeitpunkte, NichtKorrigierteEckeWirktBisInDieMaximumphase)
{
    korrektur_verhindern = 1;
    testing::internal::CaptureStdout();
    EXPECT_EQ(schranken_egalitaer_schnell(7), 1);
    const std::string text = testing::internal::GetCapturedStdout();
    const lauf l(text);
    const long minimum = l.finde("| Fast-Minimum =  ");
    const long maximieren = l.finde("| Maximieren in Richtung 0");
    const long maximum = l.finde("| Fast-Maximum =  ");
    ASSERT_GE(minimum, 0);
    ASSERT_GT(maximieren, minimum);
    ASSERT_GT(maximum, maximieren);
    EXPECT_GT(l.finde("--> gefundene Ecke konnte nicht korrigiert werden. <--"), 0);
    EXPECT_EQ(l.finde("--> gefundene Ecke konnte nicht korrigiert werden. <--", maximieren), -1);
    EXPECT_EQ(l.finde("Daten werden in Datei ausgegeben."), -1);
    EXPECT_EQ(eintraege("daten.schnell"), std::vector<std::string>{});
}
