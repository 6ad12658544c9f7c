// Hypotheses 5.4 to 5.7 (options -hyp4 .. -hyp7, -lhyp4, -lhyp5): the stored
// bounds against the closed formulas, every disagreement marked.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "berichte_hypothesen.h"

namespace {

// Trial division by the odd numbers 3, 5, 7, ... up to the square root; the
// callers pass odd t only.
bool ungerade_prim(int t)
{
    for (int64_t e = 3; e * e <= t; e += 2)
        if (t % e == 0) return false;
    return true;
}

}  // namespace

// emin(m) = 3/(phi(m) + 2) for m = 3p, p a prime > 3.
int ausgabe_hypothese_4(int von, int bis, int latex)
{
    if (!latex) hypothese_kopf(4, "m\temin = \t3/(phi(m)+2)\n");
    cl_I vorhersageZ = 0, vorhersageN = 0;
    bereich_durchlaufen({}, "", von, bis, [&](int m) {
        if (!(dim_primteiler(m) == 2 && m % 3 == 0 && m % 2 != 0 &&
              dim_primteiler(m / 3) == 1 && ungerade_prim(m / 3)))
            return;
        uint32_t Z, N;
        const int da = schranke_lesen(E_MIN, m, &Z, &N);
        const int p = phi(m);
        vorhersageZ = 3;
        vorhersageN = cl_I(p) + 2;
        if (latex) {
            printf("$%d$&", m);
            if (da) hypothesenwert_latex(Z, N);
            printf("&$\\frac{3}{%d+2}", p);
        } else {
            printf("%d\t", m);
            hypothesenwert_drucken(da, Z, N);
            printf(" = \t\t3/%s", dezimaltext(vorhersageN).c_str());
        }
        kuerze(&vorhersageZ, &vorhersageN);
        const bool fehler = Z != 0 && !stimmt_ueberein(vorhersageZ, vorhersageN, Z, N);
        vorhersage_abschliessen(latex, vorhersageZ, vorhersageN, fehler, Z, N);
    });
    return 0;
}

// emin(m) = emin(p)/q for odd m = p * q, p < q primes, with emin(3) = 3/2.
int ausgabe_hypothese_5(int von, int bis, int latex)
{
    if (!latex) hypothese_kopf(5, "m\temin\tVorhersage\n");
    cl_I vorhersageZ = 0, vorhersageN = 0;
    bereich_durchlaufen({}, "", von, bis, [&](int m) {
        if (!(dim_primteiler(m) == 2 && m % 2 != 0)) return;
        int k;
        int* pt = primteilerliste(m, &k);
        const int p = pt[0], q = pt[1];
        free(pt);
        if ((int64_t)p * q != m) return;
        uint32_t Z, N;
        schranke_lesen(E_MIN, m, &Z, &N);
        if (Z == 0) return;
        // The bound of p; a stored x/0 is no fraction and gives no prediction.
        uint32_t Zp = 3, Np = 2;
        int vorhersage = 1;
        if (p > 4)
            vorhersage =
                schranke_lesen(E_MIN, p, &Zp, &Np) &&
                Np != 0;
        if (latex) {
            printf("$%d$&", m);
            hypothesenwert_latex(Z, N);
            printf("&");
            if (vorhersage) {
                printf("$");
                produktvorhersage(1, q, Zp, Np, Z, N, 1, 0, &vorhersageZ,
                                  &vorhersageN);
                printf("$");
            }
            printf("\\\\ \\hline\n");
        } else {
            printf("%d\t", m);
            wert_drucken(Z, N, "");
            printf("\t");
            if (vorhersage)
                produktvorhersage(1, q, Zp, Np, Z, N, 0, 1, &vorhersageZ,
                                  &vorhersageN);
            printf("\n");
        }
    });
    return 0;
}

// emin(m) = (r/m) * 2/(p2 - 1) * 1/p3 * ... * 1/pk for p1 = 2, and
// (r/m) * 4p1/(p1^2 - 1) * 1/p2 * ... * 1/pk otherwise, for m with at least
// two prime divisors p1 < ... < pk, r their product.
int ausgabe_hypothese_6(int von, int bis)
{
    hypothese_kopf(6, "m\temin = \tVorhersage\n");
    cl_I vorhersageZ = 0, vorhersageN = 0;
    bereich_durchlaufen({}, "", von, bis, [&](int m) {
        if (!(dim_primteiler(m) > 1)) return;
        uint32_t Z, N;
        const int da = schranke_lesen(E_MIN, m, &Z, &N);
        printf("%d\t", m);
        hypothesenwert_drucken(da, Z, N);
        int k;
        int* pt = primteilerliste(m, &k);
        uint32_t r = 1;
        for (int i = 0; i < k; i++) r *= (uint32_t)pt[i];
        // The denominator grows with the product of the primes and the
        // factors p1^2 - 1 and p2 - 1: it is formed and printed exactly.
        vorhersageZ = cl_I((unsigned long)r);
        vorhersageN = m;
        printf(" = \t\t(%" PRIu32 "/%d)", r, m);
        const cl_I p1 = pt[0], p2 = pt[1];
        if (pt[0] == 2) {
            printf(" * (2/%s)", dezimaltext(p2 - 1).c_str());
            vorhersageZ = 2 * vorhersageZ;
            vorhersageN = (p2 - 1) * vorhersageN;
        } else {
            printf(" * (%s/%s) * (1/%d)", dezimaltext(4 * p1).c_str(),
                   dezimaltext(p1 * p1 - 1).c_str(), pt[1]);
            vorhersageZ = vorhersageZ * (4 * p1);
            vorhersageN = vorhersageN * (p1 * p1 - 1) * p2;
        }
        for (int i = 2; i < k; i++) {
            printf(" * (1/%d)", pt[i]);
            vorhersageN = vorhersageN * pt[i];
        }
        free(pt);
        printf(" = %s", bruchtext(vorhersageZ, vorhersageN).c_str());
        kuerze(&vorhersageZ, &vorhersageN);
        vorhersage_abschliessen(0, vorhersageZ, vorhersageN,
                                Z != 0 && !stimmt_ueberein(vorhersageZ, vorhersageN, Z, N),
                                Z, N);
    });
    return 0;
}

// emax(m) = vemax(m) = m/(3(k + 1)) for m = 5 + 6k and m/(3k + 4) for
// m = 7 + 6k.
int ausgabe_hypothese_7(int von, int bis)
{
    hypothese_kopf(7, "m\t\temax = \tvemax = \tVorhersage\n");
    cl_I vorhersageZ = 0, vorhersageN = 0;
    bereich_durchlaufen({}, "", von, bis, [&](int m) {
        const bool fuenf = m > 4 && m % 6 == 5;
        const bool sieben = m > 6 && m % 6 == 1;
        if (!fuenf && !sieben) return;
        uint32_t Ze, Ne, Zv, Nv;
        const int e_da = schranke_lesen(E_MAX, m, &Ze, &Ne);
        const int ve_da = schranke_lesen(VE_MAX, m, &Zv, &Nv);
        const int k = fuenf ? (m - 5) / 6 : (m - 7) / 6;
        printf(fuenf ? "%d = 5 + 6 * %d" : "%d = 7 + 6 * %d", m, k);
        printf("\t");
        hypothesenwert_drucken(e_da, Ze, Ne);
        gleich_hypothesenwert_drucken(ve_da, Zv, Nv, 0);
        vorhersageZ = m;
        vorhersageN = fuenf ? 3 * (cl_I(k) + 1) : 4 + 3 * cl_I(k);
        kuerze(&vorhersageZ, &vorhersageN);
        printf(" = \t\t(%s)", bruchtext(vorhersageZ, vorhersageN).c_str());
        if (e_da && !stimmt_ueberein(vorhersageZ, vorhersageN, Ze, Ne))
            printf(" \t<---- Fehler");
        else if (ve_da && !stimmt_ueberein(vorhersageZ, vorhersageN, Zv, Nv))
            printf(" \t<---- Fehler");
        printf("\n");
    });
    return 0;
}
