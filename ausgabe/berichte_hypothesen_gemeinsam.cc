// Routines shared by the statement 4 check, the selected bounds tables, the
// hypothesis reports and the phi table.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "berichte_hypothesen.h"

void hypothese_kopf(int nummer, const char* spalten)
{
    // The string is kept in a variable so that the pointer given to kasten_drucken stays valid
    // during the call.
    const std::string titel = " Hypothese 5." + std::to_string(nummer) + " ";
    kasten_drucken({titel.c_str()});
    printf("%s", spalten);
}

int phi(int m)
{
    // Every i is tested with its own ggT, so the cost grows at least linearly with m. For m = 20
    // the numbers 1, 3, 7, 9, 11, 13, 17 and 19 count, giving 8.
    int anzahl = 0;
    const cl_I M = m;
    // The counter is wider than m, so the loop also ends when m is the largest int.
    for (int64_t i = 1; i <= m; i++)
        if (cln::cl_I_to_UL(ggT(cl_I((long)i), M)) == 1) anzahl++;
    return anzahl;
}

int* primteilerliste(int m, int* anzahl)
{
    *anzahl = dim_primteiler(m);
    // The room comes from dim_primteiler, so primteiler must not write more entries than that
    // count.
    int* pt = (int*)malloc(sizeof(int) * (size_t)*anzahl);
    ZUSICHERUNG(pt != NULL);
    primteiler(m, pt);
    return pt;
}

int schranke_lesen(ergebnisart art, int m, uint32_t* Z, uint32_t* N)
{
    zusammenfassung z;
    const int da = zusammenfassung_holen(art, m, &z);
    *Z = da ? z.Z : 0;
    *N = da ? z.N : 0;
    // Callers may test this result or a nonzero numerator. The second also excludes a stored bound
    // of 0.
    return da;
}

std::string bruchtext(const cl_I& Z, const cl_I& N)
{
    return dezimaltext(Z) + "/" + dezimaltext(N);
}

// No dollar signs are added, because the text is placed inside math mode that the caller has
// opened.
static std::string bruchtext_latex(const cl_I& Z, const cl_I& N)
{
    return "\\frac{" + dezimaltext(Z) + "}{" + dezimaltext(N) + "}";
}

// The mark of a LaTeX row whose prediction differs from the stored Z/N.
static void ungleich_latex(uint32_t Z, uint32_t N)
{
    printf("\\neq\\frac{%" PRIu32 "}{%" PRIu32 "}", Z, N);
}

bool stimmt_ueberein(const cl_I& vZ, const cl_I& vN, uint32_t Z, uint32_t N)
{
    // Nothing is reduced here: 2/8 against a stored 1/4 counts as different, so callers apply
    // kuerze first.
    return vZ == cl_I((unsigned long)Z) && vN == cl_I((unsigned long)N);
}

void hypothesenwert_latex(uint32_t Z, uint32_t N)
{
    if (N == 1)
        printf("$%" PRIu32 "$", Z);
    else
        printf("$\\frac{%" PRIu32 "}{%" PRIu32 "}$", Z, N);
}

void hypothesenwert_drucken(int da, uint32_t Z, uint32_t N)
{
    if (da)
        wert_drucken(Z, N, "");
    else
        printf("??");
}

void gleich_hypothesenwert_drucken(int da, uint32_t Z, uint32_t N, int leerzeichen)
{
    // Only whole values take the optional blank; fractions and the missing mark ignore
    // leerzeichen.
    if (!da)
        printf(" = \t??");
    else if (N == 1)
        printf(leerzeichen ? " = \t %" PRIu32 : " = \t%" PRIu32, Z);
    else
        printf(" = \t%" PRIu32 "/%" PRIu32, Z, N);
}

void vorhersage_abschliessen(int latex, const cl_I& vZ, const cl_I& vN, bool fehler,
                             uint32_t Z, uint32_t N)
{
    // The caller must have opened math mode, which ends here. Z and N appear only in the LaTeX
    // mark.
    if (latex) {
        printf("=%s", bruchtext_latex(vZ, vN).c_str());
        if (fehler) ungleich_latex(Z, N);
        printf("$\\\\ \\hline\n");
    } else {
        printf(" = %s", bruchtext(vZ, vN).c_str());
        if (fehler) printf(" \t<---- Fehler");
        printf("\n");
    }
}

// The callers make sure that N is not 0 before they ask for a prediction. The line end, and in
// LaTeX the dollar signs, are left to them.
void produktvorhersage(uint32_t a, uint32_t b, uint32_t Z, uint32_t N,
                       uint32_t vergleichZ, uint32_t vergleichN, int latex,
                       int gebildet_latex, cl_I* vorhersageZ,
                       cl_I* vorhersageN)
{
    // Numerator and denominator may both be near 2^32, so the product is
    // formed and printed in exact arithmetic.
    *vorhersageZ = cl_I((unsigned long)a) * cl_I((unsigned long)Z);
    *vorhersageN = cl_I((unsigned long)b) * cl_I((unsigned long)N);
    if (latex) {
        printf("\\frac{%" PRIu32 "}{%" PRIu32 "}\\cdot\\frac{%" PRIu32
               "}{%" PRIu32 "}=",
               a, b, Z, N);
        if (gebildet_latex)
            printf("%s=", bruchtext_latex(*vorhersageZ, *vorhersageN).c_str());
    } else {
        printf("(%" PRIu32 "/%" PRIu32 ") * (%" PRIu32 "/%" PRIu32 ") = ", a,
               b, Z, N);
        printf("%s = ", bruchtext(*vorhersageZ, *vorhersageN).c_str());
    }
    // Reduction overwrites the formed value, so it has to follow the printing above and precede
    // the comparison. With 5/35 and 1/2 the formed value is 5/70 and the reduced one 1/14.
    kuerze(vorhersageZ, vorhersageN);
    const bool gleich =
        stimmt_ueberein(*vorhersageZ, *vorhersageN, vergleichZ, vergleichN);
    if (latex) {
        printf("%s", bruchtext_latex(*vorhersageZ, *vorhersageN).c_str());
        if (!gleich) ungleich_latex(vergleichZ, vergleichN);
    } else {
        printf("%s", bruchtext(*vorhersageZ, *vorhersageN).c_str());
        if (!gleich) printf("\t<---- Fehler");
    }
}
