// Pieces the drivers share: the check of m, the bound update, one
// direction's solve with its retry from the start basis, and the place that
// an assertion in shared code names.
#include "schranken.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// A request that cannot be met returns NULL here too, as the C library does.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}
#endif

TEST(Treiberteile, MPruefen)
{
    struct fall {
        int m;
        int ergebnis;
        const char* meldung;
    };
    const fall faelle[] = {
        {INT_MIN, 0, "m >+ 4 muss uebergeben werden\n"},
        {3, 0, "m >+ 4 muss uebergeben werden\n"},
        {4, 1, ""},
        {5, 1, ""},
        {6, 0, "m darf nicht durch 6 teilbar sein\n"},
        {12, 0, "m darf nicht durch 6 teilbar sein\n"},
        {32767, 1, ""},
        {32768, 0, "m darf nicht groesser als 32767 sein\n"},
        {INT_MAX, 0, "m darf nicht groesser als 32767 sein\n"},
    };
    for (const fall& f : faelle) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(m_pruefen(f.m), f.ergebnis) << f.m;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), f.meldung) << f.m;
    }
    // Every driver refuses such an m before printing anything else.
    for (int m : {3, 12, 40000}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(schranken_egalitaer(m), 0);
        EXPECT_EQ(schranken_vollstaendig_egalitaer(m), 0);
        const std::string text = testing::internal::GetCapturedStdout();
        EXPECT_EQ(text.find("+--"), std::string::npos) << text;
    }
}

TEST(Treiberteile, SchrankeNurBeiEchtKleineremOderGroesserem)
{
    cl_I xZ[3] = {3, 1, 2}, xN[3] = {4, 2, 3};  // 3/4, 1/2, 2/3
    cl_I sZ = 1, sN = 2;
    schranke_anpassen(xZ, xN, 3, 0, &sZ, &sN);
    EXPECT_TRUE(sZ == 1 && sN == 2);
    sZ = 5, sN = 1;
    schranke_anpassen(xZ, xN, 3, 0, &sZ, &sN);
    EXPECT_TRUE(sZ == 1 && sN == 2);
    sZ = 0, sN = 1;
    schranke_anpassen(xZ, xN, 3, 1, &sZ, &sN);
    EXPECT_TRUE(sZ == 3 && sN == 4);
}

namespace {

// m = 5, egalitarian: w2 <= 2 w1, w1 <= 2 w2, 2 w1 + 2 w2 = 5.
struct system5 {
    dimension dimU, dimG;
    koeffizient** U;
    koeffizient** G;
    koeffizient* b = NULL;
    int32_t* startbasis = NULL;
    int64_t platz = 0;
    int32_t dimbasis;
    system5()
    {
        U = ungleichungsmatrix(5, &dimU);
        G = gleichungssystem(5, 0, &b, &dimG);
        gleichungen_reduzieren(&G, &b, &dimG);
        testing::internal::CaptureStdout();
        hilfsproblem(U, dimU, G, b, dimG, 50000, &startbasis, &platz);
        testing::internal::GetCapturedStdout();
        dimbasis = dimU.zeilen + dimG.zeilen;
    }
    ~system5()
    {
        free(startbasis);
        free(b);
        koeffizientenmatrix_freigeben(G);
        koeffizientenmatrix_freigeben(U);
    }
};

}  // namespace

// A solve that stops at its first limit is repeated from the start basis with
// the second; only the second solve's line is printed.
TEST(Treiberteile, RichtungMitWiederholungAusDerStartbasis)
{
    system5 s;
    ASSERT_EQ(s.dimU.spalten, 2);
    koeffizient c[2];
    cl_I xZ[2], xN[2];
    cl_I** eZ = clmatrix_anlegen(dimension{2, 2});
    cl_I** eN = clmatrix_anlegen(dimension{2, 2});
    int32_t basis[16];
    for (int i = 0; i < s.dimbasis; i++) basis[i] = s.startbasis[i];

    cl_I minZ = 5, minN = 1;
    testing::internal::CaptureStdout();
    EXPECT_EQ(richtung_loesen(0, 0, c, s.U, s.dimU, s.G, s.b, s.dimG, basis, s.startbasis,
                              s.dimbasis, 0, 50000, xZ, xN, eZ, eN, &minZ, &minN),
              0);
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(text.find("Fehlerwert:2"), std::string::npos) << text;
    EXPECT_NE(text.find("Basisaustauschschritte wurden beim Simplex durchgefuehrt. (Richtung: 0)\t(Fehlerwert:0)\n"),
              std::string::npos)
        << text;
    EXPECT_TRUE(c[0] == -1 && c[1] == 0);
    // The minimum of w1 is 5/6 at (5/6, 5/3).
    EXPECT_TRUE(eZ[0][0] == 5 && eN[0][0] == 6 && eZ[0][1] == 5 && eN[0][1] == 3);
    EXPECT_TRUE(minZ == 5 && minN == 6);

    // Without a start basis the stopped solve stands: marked line, row 0/0,
    // bound untouched.
    cl_I maxZ = 0, maxN = 1;
    eZ[1][0] = 7;
    eN[1][0] = 7;
    testing::internal::CaptureStdout();
    EXPECT_EQ(richtung_loesen(1, 1, c, s.U, s.dimU, s.G, s.b, s.dimG, basis, NULL, s.dimbasis, 0,
                              50000, xZ, xN, eZ, eN, &maxZ, &maxN),
              2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "0 - Abbruch.\n0 Basisaustauschschritte wurden beim Simplex durchgefuehrt. "
              "(Richtung: 1)\t(Fehlerwert:2) <------------------\n");
    EXPECT_TRUE(c[0] == 0 && c[1] == 1);
    for (int k = 0; k < 2; k++) EXPECT_TRUE(eZ[1][k] == 0 && eN[1][k] == 0);
    EXPECT_TRUE(maxZ == 0 && maxN == 1);

    // Maximising w2 succeeds: 5/3, and the maximum moves to it.
    testing::internal::CaptureStdout();
    EXPECT_EQ(richtung_loesen(1, 1, c, s.U, s.dimU, s.G, s.b, s.dimG, basis, NULL, s.dimbasis,
                              50000, 50000, xZ, xN, eZ, eN, &maxZ, &maxN),
              0);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(eZ[1][1] == 5 && eN[1][1] == 3 && eZ[1][0] == 5 && eN[1][0] == 6);
    EXPECT_TRUE(maxZ == 5 && maxN == 3);
    clmatrix_freigeben(eZ);
    clmatrix_freigeben(eN);
}

// An allocation in code that the drivers share, failing: the message names the
// driver's file and the line of its call, not the shared file's line.
TEST(Treiberteile, ZusicherungNenntDieStelleDesTreibers)
{
    schnellzustand s;
    s.quelle = "schranken_egalitaer_schnell.cc";
    s.zeile = 7;
    s.basis = NULL;
    s.basiskapazitaet = 0;
    EXPECT_DEATH(basisplatz_sichern(&s, (int64_t)1 << 61),
                 "schranken_egalitaer_schnell\\.cc:7: failed assertion `basis != NULL'");
}
