// The per-direction solve on a working subset and the phase around it, on
// small hand-made systems whose outcome is known: a vertex that cannot be
// corrected, a missing start vertex, the files a phase then withholds, the
// flott shortcut after a failed direction 0, and the growing working subset.
#include "schranken.h"

#include <gtest/gtest.h>

#include "testhilfen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

koeffizient** matrix(const std::vector<std::vector<int>>& zeilen, int n)
{
    koeffizient** M = koeffizientenmatrix_anlegen(dimension{(int32_t)zeilen.size(), n});
    for (size_t i = 0; i < zeilen.size(); i++)
        for (int k = 0; k < n; k++) M[i][k] = (koeffizient)zeilen[i][k];
    return M;
}

// A driver state as schnellzustand_anlegen leaves it, for the complete
// inequality system Ua (rows u.w <= 0) and the equations G w = b.
void zustand_bauen(schnellzustand* s, int m, const std::vector<std::vector<int>>& Ua,
                   const std::vector<std::vector<int>>& G, const std::vector<int>& b,
                   const std::vector<int>& symmetrie)
{
    *s = schnellzustand();
    s->quelle = __FILE__;
    s->m = m;
    s->n = m / 2;
    const int n = s->n;
    const int32_t Z = (int32_t)Ua.size(), E = (int32_t)G.size();
    s->Ua = matrix(Ua, n);
    s->dimUa = dimension{Z, n};
    s->U = koeffizientenmatrix_anlegen(dimension{Z, n});
    s->kapazitaet = Z;
    s->zeilenwahl = (int*)malloc((size_t)(Z ? Z : 1) * sizeof(int));
    s->G = matrix(G, n);
    s->dimG = dimension{E, n};
    s->b = (koeffizient*)malloc((size_t)E * sizeof(koeffizient));
    for (int k = 0; k < E; k++) s->b[k] = (koeffizient)b[k];
    s->c = (koeffizient*)malloc((size_t)n * sizeof(koeffizient));
    s->eckenZ = clmatrix_anlegen(dimension{n, n});
    s->eckenN = clmatrix_anlegen(dimension{n, n});
    s->xZ = clvektor_anlegen(n);
    s->xN = clvektor_anlegen(n);
    s->minimumZ = 3;
    s->minimumN = 1;
    s->maximumZ = 0;
    s->maximumN = 1;
    s->basiskapazitaet = E + Z;
    s->basis = (int32_t*)malloc((size_t)(E + Z) * sizeof(int32_t));
    s->symmetrie = (int*)malloc((size_t)n * sizeof(int));
    for (int i = 0; i < n; i++) s->symmetrie[i] = symmetrie[i];
    s->bekannte_richtung = -1;
    s->alle_korrigiert = 1;
    s->keine_startecke = 0;
}

richtungsparameter parameter(int maximieren, int32_t neustartgrenze = 0)
{
    richtungsparameter p;
    p.maximieren = maximieren;
    p.regel = ZUSATZ_KEINE;
    p.hilfsgrenze = 30000;
    p.simplexgrenze = 20000;
    p.dualgrenze = 2000;
    p.neustartgrenze = neustartgrenze;
    return p;
}

// The system w_1 <= w_2 with the equations w_1 = 3, w_2 = 2 has no feasible
// point. Minimising w_1 leaves the inequality out of the working subset, so a
// vertex is found, violates it, and cannot be corrected; maximising w_1 takes
// it in, and no start vertex exists.
const std::vector<std::vector<int>> U_widerspruch = {{1, -1}};
const std::vector<std::vector<int>> G_widerspruch = {{1, 0}, {0, 1}};
const std::vector<int> b_widerspruch = {3, 2};

bool enthaelt(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}

int dateien_in(const char* verzeichnis)
{
    DIR* d = opendir(verzeichnis);
    if (d == NULL) return -1;
    int anzahl = 0;
    while (struct dirent* e = readdir(d))
        if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) anzahl++;
    closedir(d);
    return anzahl;
}

// Phases write into daten.schnell/ of the current directory: each test runs
// in a scratch directory of its own.
class StrategiePhase : public Arbeitsverzeichnis {
protected:
    void SetUp() override
    {
        Arbeitsverzeichnis::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(mkdir("daten.schnell", 0777), 0);
    }
};

TEST(Strategien, VerletzteZeileExakt)
{
    // Row (1, 1, -2) at x = (a, b, c): violated exactly when a + b - 2c > 0.
    const koeffizient zeile[3] = {1, 1, -2};
    struct Fall {
        int aZ, aN, bZ, bN, cZ, cN, verletzt;
    } faelle[] = {
        {1, 3, 2, 3, 1, 2, 0},  // 1/3 + 2/3 - 1 = 0: holds with equality
        {1, 3, 2, 3, 1, 3, 1},  // 1 - 2/3 > 0
        {1, 2, 1, 2, 2, 3, 0},  // 1 - 4/3 < 0
        {0, 1, 7, 5, 0, 1, 1},  // zero coordinates are skipped
        {0, 1, 0, 1, 0, 1, 0},
    };
    for (const Fall& f : faelle) {
        cl_I xZ[3] = {f.aZ, f.bZ, f.cZ}, xN[3] = {f.aN, f.bN, f.cN};
        EXPECT_EQ(zeile_verletzt(zeile, 3, xZ, xN), f.verletzt)
            << f.aZ << "/" << f.aN << " " << f.bZ << "/" << f.bN << " " << f.cZ << "/" << f.cN;
    }
}

TEST(Strategien, BekannteRichtung)
{
    // d - 1 for the largest divisor d of m with m/4 < d <= m/2.
    const int faelle[][2] = {{4, 1}, {5, -1}, {7, -1}, {8, 3}, {9, 2}, {10, 4},
                             {15, 4}, {21, 6}, {25, -1}, {35, -1}, {365, -1}, {1001, -1}};
    for (const auto& f : faelle) {
        testing::internal::CaptureStdout();
        const int r = bekannte_richtung_bestimmen(f[0]);
        const std::string text = testing::internal::GetCapturedStdout();
        EXPECT_EQ(r, f[1]) << "m = " << f[0];
        EXPECT_EQ(text, "bekannte Richtung, da eindeutig: " + std::to_string(f[1]) + "\n");
    }
}

TEST(Strategien, ArbeitsteilmengeWaechst)
{
    // A row taken once per right side that selects it can make the working
    // subset longer than the complete system; rows and row numbers stay whole.
    schnellzustand s;
    zustand_bauen(&s, 8, {{-2, 1, 0, 0}, {-1, -1, 1, 0}, {1, 0, -1, -1}}, {{0, 0, 0, 1}}, {2},
                  {0, 1, 2, 3});
    for (int runde = 0; runde < 7; runde++)
        for (int q = 0; q < 3; q++) arbeitszeile_anhaengen(&s, q);
    ASSERT_EQ(s.W, 21);
    EXPECT_GE(s.kapazitaet, 21);
    for (int w = 0; w < s.W; w++) {
        EXPECT_EQ(s.zeilenwahl[w], w % 3);
        for (int k = 0; k < 4; k++) EXPECT_EQ(s.U[w][k], s.Ua[w % 3][k]);
    }
    basisplatz_sichern(&s, 100);
    EXPECT_GE(s.basiskapazitaet, 100);
    for (int k = 0; k < 100; k++) s.basis[k] = k;
    schnellzustand_freigeben(&s);
}

TEST(Strategien, ZusatzzeilenDerArbeitsteilmenge)
{
    // Fourteen rows over six weights, all satisfied at w = (1, ..., 1). The
    // rows each direction takes are derived by hand: its own sign rows, then
    // per right side the sign rows of the column it names, checking the size
    // against that of direction 0 after every right side.
    const std::vector<std::vector<int>> Ua = {
        {-1, 0, 0, 0, 0, 0}, {-1, 1, 0, 0, 0, 0}, {-1, 0, 0, 0, 0, 1}, {0, -1, 0, 0, 0, 0},
        {0, 0, -1, 0, 0, 0}, {0, 0, -1, 1, 0, 0}, {0, 0, 0, -1, 0, 0}, {1, 0, 0, -1, 0, 0},
        {0, -1, 0, -1, 0, 1}, {0, 0, 0, -1, 1, 0}, {1, 0, -1, 0, 0, 0}, {1, -1, 0, 0, 0, 0},
        {1, 0, 0, 0, -1, 0}, {0, 0, 1, -1, 0, 0}};
    struct Fall {
        int maximieren;
        zusatzregel regel;
        std::vector<std::vector<int>> G;
        std::vector<int> b;
        std::vector<std::vector<int>> zeilen;  // per direction 0 .. 5
    } faelle[] = {
        // Divisor rule, minimising: 2 takes the rows of w_4 (2 divides 4),
        // row 8 a second time; 4 stops after the right side 3, which added
        // nothing; 6 takes w_3 and w_2 (3 and 2 divide 6); 12 names no column.
        {0, ZUSATZ_TEILERREGEL,
         {{1, 1, 1, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 0, 0}, {2, 2, 2, 2, 2, 2}},
         {3, 2, 4, 12},
         {{0, 1, 2}, {3, 8, 11, 6, 7, 8, 9, 13}, {4, 5, 10}, {6, 7, 8, 9, 13}, {12},
          {4, 5, 10, 3, 8, 11}}},
        // Prime rule, maximising: of the two equations of the prime 2 only the
        // second takes part, so 4 takes the rows of w_2 once.
        {1, ZUSATZ_PRIMREGEL,
         {{1, 1, 1, 1, 1, 2}, {1, 1, 0, 0, 0, 0}, {0, 0, 1, 1, 0, 0}, {1, 1, 1, 0, 0, 0}},
         {7, 2, 2, 3},
         {{7, 10, 11, 12}, {1}, {13}, {5, 1}, {9}, {2, 8, 1, 13}}},
        // No rule: the sign rows alone.
        {0, ZUSATZ_KEINE,
         {{1, 1, 1, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 0, 0}, {2, 2, 2, 2, 2, 2}},
         {3, 2, 4, 12},
         {{0, 1, 2}, {3, 8, 11}, {4, 5, 10}, {6, 7, 8, 9, 13}, {12}, {}}},
    };
    for (const Fall& f : faelle) {
        schnellzustand s;
        zustand_bauen(&s, 12, Ua, f.G, f.b, {0, 1, 2, 3, 4, 5});
        richtungsparameter p = parameter(f.maximieren);
        p.regel = f.regel;
        for (int i = 0; i < 6; i++) {
            testing::internal::CaptureStdout();
            richtung_optimieren(&s, &p, i);
            const std::string text = testing::internal::GetCapturedStdout();
            const std::vector<int>& soll = f.zeilen[(size_t)i];
            const std::string zeile = "Von 14 Ungleichungen bleiben " +
                                      std::to_string(soll.size()) + " uebrig\n";
            EXPECT_TRUE(enthaelt(text, zeile)) << "rule " << f.regel << ", direction " << i;
            // Corrections append after the selection and leave it in place.
            ASSERT_GE(s.W, (int32_t)soll.size());
            for (size_t w = 0; w < soll.size(); w++) {
                EXPECT_EQ(s.zeilenwahl[w], soll[w]) << "rule " << f.regel << ", direction " << i;
                for (int k = 0; k < 6; k++) EXPECT_EQ(s.U[w][k], s.Ua[soll[w]][k]);
            }
            EXPECT_EQ(s.keine_startecke, 0);
        }
        EXPECT_EQ(s.alle_korrigiert, 1);
        schnellzustand_freigeben(&s);
    }
}

TEST(Strategien, EinzelkorrekturOderNeustart)
{
    // w_1 + w_2 = 2 and k copies of w_2 <= 0: minimising w_1 takes none of
    // them, so the first vertex (0, 2) violates all k. Up to five violated
    // rows take one row and the dual simplex; six or more a restart with every
    // violated row, or with as many as the cap allows. The vertex is (2, 0).
    struct Fall {
        int kopien;
        int32_t neustartgrenze;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {5, 0,
         {"gefundene Ecke nicht zulaessig:\ndualersimplex mit 1 Ungleichungen wird gestartet\n",
          "simplex mit 1 Ungleichungen wird gestartet\n",
          "--> gefundene Ecke zulaessig.\n"
          "--> Ecke konnte in 1 Schritten gefunden werden. 1 Ungleichungen von 5 waren noetig.\n"}},
        {6, 0,
         {"6 verletzte Ungleichungen werden dazu genommen\ngefundene Ecke nicht zulaessig:\n",
          "neue Ecke gefunden: Programmzeit = ",
          "--> Ecke konnte in 1 Schritten gefunden werden. 6 Ungleichungen von 6 waren noetig.\n"}},
        {7, 6,
         {"6 verletzte Ungleichungen werden dazu genommen\ngefundene Ecke nicht zulaessig:\n",
          "--> gefundene Ecke zulaessig.\n"
          "--> Ecke konnte in 1 Schritten gefunden werden. 6 Ungleichungen von 7 waren noetig.\n"}},
    };
    for (const Fall& f : faelle) {
        schnellzustand s;
        zustand_bauen(&s, 5, std::vector<std::vector<int>>((size_t)f.kopien, {0, 1}), {{1, 1}},
                      {2}, {0, 1});
        richtungsparameter p = parameter(0, f.neustartgrenze);
        testing::internal::CaptureStdout();
        EXPECT_EQ(richtung_optimieren(&s, &p, 0), RICHTUNG_GEFUNDEN);
        const std::string text = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(enthaelt(text, "Von " + std::to_string(f.kopien) +
                                       " Ungleichungen bleiben 0 uebrig\n"));
        for (const std::string& zeile : f.zeilen)
            EXPECT_TRUE(enthaelt(text, zeile)) << f.kopien << " copies: " << zeile;
        EXPECT_EQ(enthaelt(text, "dualersimplex mit"), f.kopien <= 5) << f.kopien << " copies";
        EXPECT_EQ(s.eckenZ[0][0], 2);
        EXPECT_EQ(s.eckenZ[0][1], 0);
        EXPECT_EQ(s.minimumZ, 2);
        EXPECT_EQ(s.minimumN, 1);
        schnellzustand_freigeben(&s);
    }
}

TEST_F(StrategiePhase, NichtKorrigierbareEckeHaeltBeidePhasenZurueck)
{
    schnellzustand s;
    zustand_bauen(&s, 5, U_widerspruch, G_widerspruch, b_widerspruch, {0, 0});
    richtungsparameter p = parameter(0);

    testing::internal::CaptureStdout();
    phase_durchlaufen(&s, &p, 0);
    phase_ausgeben(&s, 0);
    std::string text = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(enthaelt(text, "| Minimieren in Richtung 0\nVon 1 Ungleichungen bleiben 0 uebrig\n"));
    EXPECT_TRUE(enthaelt(text, "gefundene Ecke nicht zulaessig:\ndualersimplex mit 1 Ungleichungen wird gestartet\n"));
    EXPECT_TRUE(enthaelt(text, "dualersimplex endete mit 1\n"));
    EXPECT_TRUE(enthaelt(text, "1 verletzte Ungleichungen von 1 bleiben\n"
                               "--> gefundene Ecke konnte nicht korrigiert werden. <--\n"));
    EXPECT_TRUE(enthaelt(text, "1 <-> 0 (Richtung: 1)\n"));
    const std::string linie = "+" + std::string(61, '-') + "\n";
    EXPECT_TRUE(enthaelt(text, linie + "| Es konnte mindestens eine Ecke nicht gefunden werden!\n"
                                       "| Ergebnis aus Erfahrung nur fuer m = c * 70 falsch.\n"
                                       "| Ergebnis wird nicht in Datei geschrieben!\n|\n| m = 5\n"
                                       "| Fast-Minimum =  3/1\n| Programmzeit = "));
    EXPECT_FALSE(enthaelt(text, "Daten werden in Datei ausgegeben."));
    EXPECT_EQ(s.alle_korrigiert, 0);
    EXPECT_EQ(s.keine_startecke, 0);
    for (int i = 0; i < 2; i++)
        for (int k = 0; k < 2; k++) EXPECT_TRUE(cln::zerop(s.eckenN[i][k]));
    EXPECT_EQ(s.minimumZ, 3);
    EXPECT_EQ(dateien_in("daten.schnell"), 0);

    // The maximum phase lacks a start vertex; the failed correction of the
    // minimum phase still withholds its files, with the box.
    s.keine_startecke = 0;
    p = parameter(1);
    testing::internal::CaptureStdout();
    phase_durchlaufen(&s, &p, 0);
    phase_ausgeben(&s, 1);
    text = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(enthaelt(text, "\nIn Richtung 0 keine Startecke gefunden! Programm abgebrochen\n\n"));
    EXPECT_FALSE(enthaelt(text, "<-> 0 (Richtung: 1)"));  // the loop ended after direction 0
    EXPECT_TRUE(enthaelt(text, "| Fast-Maximum =  0/1\n"));
    EXPECT_EQ(dateien_in("daten.schnell"), 0);
    schnellzustand_freigeben(&s);
}

TEST_F(StrategiePhase, FehlendeStarteckeOhneKasten)
{
    schnellzustand s;
    zustand_bauen(&s, 5, U_widerspruch, G_widerspruch, b_widerspruch, {0, 1});
    richtungsparameter p = parameter(1);
    testing::internal::CaptureStdout();
    phase_durchlaufen(&s, &p, 0);
    phase_ausgeben(&s, 1);
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(s.keine_startecke, 1);
    EXPECT_EQ(s.alle_korrigiert, 1);
    EXPECT_TRUE(enthaelt(text, "Von 1 Ungleichungen bleiben 1 uebrig\n"));
    EXPECT_TRUE(enthaelt(text, "\nIn Richtung 0 keine Startecke gefunden! Programm abgebrochen\n\n"));
    EXPECT_FALSE(enthaelt(text, "Maximieren in Richtung 1"));
    EXPECT_FALSE(enthaelt(text, "Es konnte mindestens eine Ecke"));
    EXPECT_FALSE(enthaelt(text, "Daten werden in Datei ausgegeben."));
    EXPECT_EQ(dateien_in("daten.schnell"), 0);
    schnellzustand_freigeben(&s);
}

TEST_F(StrategiePhase, FlottOhneEckeInRichtungNullKeineAbkuerzung)
{
    // The uncorrected vertex (3, 2) of direction 0 would pass the shortcut
    // test (2 <= 4 * 3 / 5); it is no vertex of the system and decides nothing.
    schnellzustand s;
    zustand_bauen(&s, 5, U_widerspruch, G_widerspruch, b_widerspruch, {0, 1});
    richtungsparameter p = parameter(0, 52);
    testing::internal::CaptureStdout();
    const int abkuerzung = phase_durchlaufen(&s, &p, 1);
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(abkuerzung, 0);
    EXPECT_FALSE(enthaelt(text, "klein genug"));
    EXPECT_TRUE(enthaelt(text, "| Minimieren in Richtung 1\n"));
    EXPECT_TRUE(enthaelt(text, "symmetrische Ecken werden kopiert:\n0 --> 0\n1 --> 1\n"));
    EXPECT_EQ(s.minimumZ, 3);
    EXPECT_EQ(s.minimumN, 1);
    schnellzustand_freigeben(&s);
}

TEST_F(StrategiePhase, BekannteRichtungBewegtDieSchranke)
{
    // w_1 + w_2 = 3 and w_2 = 2 (the known direction 1): the maximum is 2,
    // reached only by the copied direction.
    schnellzustand s;
    zustand_bauen(&s, 4, {{-2, 1}}, {{0, 1}, {1, 1}}, {2, 3}, {0, 1});
    s.bekannte_richtung = 1;
    richtungsparameter p = parameter(1);
    testing::internal::CaptureStdout();
    phase_durchlaufen(&s, &p, 0);
    phase_ausgeben(&s, 1);
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(enthaelt(text, "1 <-> 0, da Richtung 1 eindeutig (Richtung: 1)\n"));
    EXPECT_TRUE(enthaelt(text, "Maximum gefunden: 2/1\n"));
    EXPECT_EQ(s.maximumZ, 2);
    EXPECT_EQ(s.maximumN, 1);
    for (int k = 0; k < 2; k++) {
        EXPECT_EQ(s.eckenZ[1][k], s.eckenZ[0][k]);
        EXPECT_EQ(s.eckenN[1][k], s.eckenN[0][k]);
    }
    EXPECT_EQ(s.eckenZ[0][0], 1);
    EXPECT_EQ(s.eckenZ[0][1], 2);
    EXPECT_EQ(dateien_in("daten.schnell"), 3);
    schnellzustand_freigeben(&s);
}

}  // namespace
