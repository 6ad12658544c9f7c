// Hypotheses 5.1 to 5.3 (options -hyp1 .. -hyp3, -lhyp1 .. -lhyp3): the
// stored minima against the closed formulas, every disagreement marked.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "berichte_hypothesen.h"

// emin(m) = (p/m) * emin(p) for m prime to 6 with at least two prime
// divisors, p the smallest.
int ausgabe_hypothese_1(int von, int bis, int latex)
{
    if (!latex) hypothese_kopf(1, "m\temin\tVorhersage\n");
    cl_I vorhersageZ = 0, vorhersageN = 0;
    bereich_durchlaufen({}, "", von, bis, [&](int m) {
        uint32_t Zm, Nm;
        const int da = schranke_lesen(E_MIN, m, &Zm, &Nm);
        int k;
        int* pt = primteilerliste(m, &k);
        // The list is ascending, so its first entry is the smallest prime divisor. It is copied
        // out so that the list can be freed before the early return.
        const int p = pt[0];
        free(pt);
        // A smallest prime above 4 rules out the factors 2 and 3, and k > 1 rules out prime
        // powers: 35 passes with p = 5, while 25 and 15 do not.
        if (!(p > 4 && k > 1)) return;
        // A bound of p stored as x/0 is no fraction: no prediction from it.
        uint32_t Zp = 0, Np = 0;
        // schranke_lesen delivers 0/0 for a missing summary, so Zm != 0 also covers that case, and
        // the bound of p is then not looked up. For m = 35 the prediction is (5/35) times the
        // bound of 5.
        const int vorhersage =
            Zm != 0 && schranke_lesen(E_MIN, p, &Zp, &Np)
            && Np != 0;
        if (latex) {
            printf("$%d$&", m);
            if (da) hypothesenwert_latex(Zm, Nm);
            // produktvorhersage writes no dollar signs of its own, so math mode is opened here and
            // closed at the end of the row.
            printf("&$");
            if (vorhersage)
                produktvorhersage(p, m, Zp, Np, Zm, Nm, 1, 1, &vorhersageZ,
                                  &vorhersageN);
            printf("$\\\\ \\hline\n");
        } else {
            printf("%d\t", m);
            if (da) wert_drucken(Zm, Nm, "");
            // The tab is printed even when the stored value is missing, which keeps the prediction
            // in its column.
            printf("\t");
            if (vorhersage)
                produktvorhersage(p, m, Zp, Np, Zm, Nm, 0, 1, &vorhersageZ,
                                  &vorhersageN);
            printf("\n");
        }
    });
    return 0;
}

// emin(m) = (r/m) * emin(r) and vemin(m) = (r/m) * vemin(r) for m with a
// repeated prime factor, r the product of the distinct prime divisors.
int ausgabe_hypothese_2(int von, int bis, int latex)
{
    if (!latex) hypothese_kopf(2, "m\temin\tvemin\temin Vorhersage\tvemin Vorhersage\n");
    cl_I vorhersageZ = 0, vorhersageN = 0;
    bereich_durchlaufen({}, "", von, bis, [&](int m) {
        uint32_t Ze, Ne, Zv, Nv;
        const int e_da = schranke_lesen(E_MIN, m, &Ze, &Ne);
        const int ve_da = schranke_lesen(VE_MIN, m, &Zv, &Nv);
        int k;
        int* pt = primteilerliste(m, &k);
        uint32_t r = 1;
        // Each prime enters once, whatever its power: m = 45 gives r = 3 * 5 = 15 and the factor
        // 15/45.
        for (int i = 0; i < k; i++) r *= (uint32_t)pt[i];
        free(pt);
        // r equals m exactly when no prime factor is repeated. The prediction would then only
        // compare the bound with itself.
        if (r == (uint32_t)m) return;
        uint32_t Zre = 0, Nre = 0, Zrv = 0, Nrv = 0;
        // The two families are decided independently: one can have a prediction while the other
        // lacks its bound for m or for r.
        const int e_vorhersage =
            Ze != 0 &&
            schranke_lesen(E_MIN, (int)r, &Zre, &Nre) &&
            Nre != 0;
        const int ve_vorhersage =
            Zv != 0 &&
            schranke_lesen(VE_MIN, (int)r, &Zrv, &Nrv) &&
            Nrv != 0;
        if (latex) {
            // LaTeX puts both families into one row, which is dropped only when neither has a
            // prediction.
            if (!e_vorhersage && !ve_vorhersage) return;
            printf("$%d$&", m);
            if (e_da) hypothesenwert_latex(Ze, Ne);
            printf("&");
            if (e_vorhersage) {
                printf("$");
                produktvorhersage(r, m, Zre, Nre, Ze, Ne, 1, 1, &vorhersageZ,
                                  &vorhersageN);
                printf("$");
            }
            printf("&");
            if (ve_da) hypothesenwert_latex(Zv, Nv);
            printf("&");
            if (ve_vorhersage) {
                printf("$");
                produktvorhersage(r, m, Zrv, Nrv, Zv, Nv, 1, 1, &vorhersageZ,
                                  &vorhersageN);
                printf("$");
            }
            printf("\\\\ \\hline\n");
            return;
        }
        // Plain output gives each family with a prediction its own line. Both lines repeat the two
        // stored minima, and the vemin line uses extra tabs to move its prediction to the last
        // column.
        for (int familie = 0; familie < 2; familie++) {
            if (familie == 0 ? !e_vorhersage : !ve_vorhersage) continue;
            printf("%d\t", m);
            if (e_da) wert_drucken(Ze, Ne, "");
            printf("\t");
            if (ve_da) wert_drucken(Zv, Nv, "");
            if (familie == 0) {
                printf("\t");
                produktvorhersage(r, m, Zre, Nre, Ze, Ne, 0, 1, &vorhersageZ,
                                  &vorhersageN);
            } else {
                printf("\t\t\t");
                produktvorhersage(r, m, Zrv, Nrv, Zv, Nv, 0, 1, &vorhersageZ,
                                  &vorhersageN);
            }
            printf("\n");
        }
    });
    return 0;
}

// emin(m) = vemin(m) = 2/phi(m) for even m with exactly two prime divisors.
int ausgabe_hypothese_3(int von, int bis, int latex)
{
    if (!latex) hypothese_kopf(3, "m\temin = \tvemin = \t2/phi(m)\n");
    cl_I vorhersageZ = 0, vorhersageN = 0;
    bereich_durchlaufen({}, "", von, bis, [&](int m) {
        // Powers do not matter, only distinct primes: 20 = 2 * 2 * 5 qualifies, 70 = 2 * 5 * 7
        // does not.
        if (!(dim_primteiler(m) == 2 && m % 2 == 0)) return;
        uint32_t Ze, Ne, Zv, Nv;
        const int e_da = schranke_lesen(E_MIN, m, &Ze, &Ne);
        const int ve_da = schranke_lesen(VE_MIN, m, &Zv, &Nv);
        const int p = phi(m);
        vorhersageZ = 2;
        vorhersageN = p;
        if (latex) {
            printf("$%d$&", m);
            if (e_da) hypothesenwert_latex(Ze, Ne);
            printf("&");
            if (ve_da) hypothesenwert_latex(Zv, Nv);
            // Math mode stays open here; vorhersage_abschliessen prints the closing dollar sign.
            printf("&$\\frac{2}{%d}", p);
        } else {
            printf("%d\t", m);
            hypothesenwert_drucken(e_da, Ze, Ne);
            gleich_hypothesenwert_drucken(ve_da, Zv, Nv, 1);
            printf(" = \t\t2/%d", p);
        }
        // The comparison below works on numerator and denominator separately, so the prediction
        // must be in lowest terms first: m = 20 has phi 8, and 2/8 becomes 1/4.
        kuerze(&vorhersageZ, &vorhersageN);
        // A missing bound arrives with numerator 0 and is therefore not marked as an error.
        const bool e_fehler =
            Ze != 0 && !stimmt_ueberein(vorhersageZ, vorhersageN, Ze, Ne);
        const bool ve_fehler =
            Zv != 0 && !stimmt_ueberein(vorhersageZ, vorhersageN, Zv, Nv);
        // One mark at most; LaTeX shows the e value when both differ.
        vorhersage_abschliessen(latex, vorhersageZ, vorhersageN, e_fehler || ve_fehler,
                                e_fehler ? Ze : Zv, e_fehler ? Ne : Nv);
    });
    return 0;
}
