#include "simplex_intern.h"

#include <utility>
#include <vector>

// The four kinds of exchange, with B' the basis system after it and the new D
// first (every quotient below is exact, as the new A and D are s' adj(B') and
// s' det(B')):
// - a tight row leaves and one enters at the same place r (slack for slack):
//   v = a^T A for the new row a, D' = v_r; column r stays, every other column
//   k becomes (D' A_k - A_r v_k) / D;
// - a structural column enters at B1 position p of the one that leaves:
//   w = A c for the new column c, D' = w_p; row p stays, every other row l
//   becomes (D' A_l - w_l A_p) / D;
// - a structural column enters and a slack leaves: B' is B bordered by the
//   new tight row (r, delta) and the new column c, D' = delta D - r^T A c,
//   A' = [(D' A + (A c)(r^T A)) / D, -A c; -r^T A, D];
// - a slack enters and a structural column leaves: row i0 and column j0 of B
//   go, D' = A[j0][i0], A' = (D' A - A_i0 A[j0]) / D without row j0 and
//   column i0; the last row and the last column take their places, as the
//   lists of basisaustausch do (that reorders B' and A' alike, so the sign s'
//   is the same for both).
void inverse_nachfuehren(simplexarbeit* a, koeffizient** U, dimension d,
                         koeffizient** G, dimension dimG, int32_t e, int32_t p)
{
    basisinverse& I = a->inverse;
    const bool gehalten = I.gueltig && I.stand == a->austausche;
    I.gueltig = false;
    if (!gehalten) return;
    const int32_t n = I.n, K = I.kapazitaet;
    const bool ausN1 = e < a->dimN1, ausB1 = p < a->dimB1;
    int64_t* A = I.A.data();
    std::vector<int64_t>&v = I.hilf, &w = I.hilf2;
    // the vector y common to the rows of an update, in double
    std::vector<double>& yd = I.doppelt;
    auto doppelt = [&](const int64_t* y) {
        yd.resize(n);
        for (int32_t k = 0; k < n; k++) yd[k] = (double)y[k];
    };
    const genauer_teiler teiler(I.D);
    const uint64_t M = I.schranke;
    bool passt = true;
    uint64_t bits = 0;  // of the new entries of A
    auto eintrag = [&](__int128 x) {
        const bool drin = x <= schnellgrenze && x >= -schnellgrenze;
        passt = passt && drin;
        return drin ? (int64_t)x : 0;
    };
    // The non-zero coefficients (position, value) of a row or a column of the
    // basis system, and the sum of their magnitudes.
    std::vector<std::pair<int32_t, koeffizient>>& glieder = I.glieder;
    uint64_t summe = 0;
    auto glied = [&](int32_t i, koeffizient c) {
        glieder.emplace_back(i, c);
        summe += betrag(c);
    };
    // v = r^T A for the tight row of slack column t (its entries in the B1
    // columns), over the first n columns of A, and a bound of its magnitudes.
    uint64_t sv = 0;
    auto zeile_mal_inverse = [&](int32_t t) {
        const int32_t r = t - d.spalten;
        glieder.clear();
        summe = 0;
        for (int32_t l = 0; l < n; l++) I.stelle[a->B1[l]] = l;
        for (int32_t q = a->zeilenanfang[r]; q < a->zeilenanfang[r + 1]; q++) {
            const int32_t l = I.stelle[a->zeilenspalte[q]];
            if (l >= 0) glied(l, a->zeilenwert[q]);
        }
        for (int32_t l = 0; l < n; l++) I.stelle[a->B1[l]] = -1;
        uint64_t o = 0;
        if (im_bereich((unsigned __int128)summe * M)) {
            // no partial sum can leave the range: row by row of A
            for (int32_t k = 0; k < n; k++) v[k] = 0;
            for (const auto& [l, c] : glieder) {
                const int64_t* Al = A + (size_t)l * K;
                for (int32_t k = 0; k < n; k++) v[k] += c * Al[k];
            }
            for (int32_t k = 0; k < n; k++) o |= betragsbits(v[k]);
        } else {
            for (int32_t k = 0; k < n; k++) {
                __int128 S = 0;
                for (const auto& [l, c] : glieder) S += (__int128)c * A[(size_t)l * K + k];
                v[k] = eintrag(S);
                o |= betragsbits(v[k]);
            }
        }
        sv = o + 1;
    };
    // w = A c for the column of structural column j in the basis system.
    auto inverse_mal_spalte = [&](int32_t j) {
        glieder.clear();
        summe = 0;
        for (int32_t i = 0; i < n; i++) {
            const koeffizient c =
                i < dimG.zeilen ? G[i][j] : U[a->N2[i - dimG.zeilen] - d.spalten][j];
            if (c != 0) glied(i, c);
        }
        if (im_bereich((unsigned __int128)summe * M)) {
            // no partial sum can leave the range: each entry from its row of A
            for (int32_t l = 0; l < n; l++) {
                const int64_t* Al = A + (size_t)l * K;
                int64_t S = 0;
                for (const auto& [i, c] : glieder) S += c * Al[i];
                w[l] = S;
            }
            return;
        }
        for (int32_t l = 0; l < n; l++) w[l] = 0;
        for (const auto& [i, c] : glieder)
            for (int32_t l = 0; l < n; l++)
                w[l] = eintrag((__int128)w[l] + (__int128)c * A[(size_t)l * K + i]);
    };

    int64_t neuD = 0;
    if (!ausN1 && !ausB1) {
        const int32_t r = dimG.zeilen + (e - a->dimN1);
        zeile_mal_inverse(a->B2[p - a->dimB1]);
        neuD = v[r];
        if (!passt || neuD == 0) return;
        // column r comes out as itself; the formula gives 0 there
        doppelt(v.data());
        for (int32_t l = 0; l < n && passt; l++) {
            int64_t* Al = A + (size_t)l * K;
            const int64_t Alr = Al[r];
            passt = zeile_nachfuehren(Al, v.data(), yd.data(), n, neuD, Alr, M, sv, teiler,
                                      &bits);
            Al[r] = Alr;
            bits |= betragsbits(Alr);
        }
    } else if (ausN1 && ausB1) {
        inverse_mal_spalte(a->N1[e]);
        neuD = w[p];
        if (!passt || neuD == 0) return;
        const int64_t* Ap = A + (size_t)p * K;
        for (int32_t i = 0; i < n; i++) bits |= betragsbits(Ap[i]);
        doppelt(Ap);
        for (int32_t l = 0; l < n && passt; l++)
            if (l != p)
                passt = zeile_nachfuehren(A + (size_t)l * K, Ap, yd.data(), n, neuD, w[l], M,
                                          M, teiler, &bits);
    } else if (ausN1) {
        if (n + 1 > K) return;
        const int32_t j = a->N1[e], t = a->B2[p - a->dimB1];
        const koeffizient delta = U[t - d.spalten][j];
        inverse_mal_spalte(j);
        zeile_mal_inverse(t);
        // r^T A c = r . w over the entries of r, which glieder still holds
        __int128 S = (__int128)delta * I.D;
        for (const auto& [l, c] : glieder) S -= (__int128)c * w[l];
        neuD = eintrag(S);
        if (!passt || neuD == 0) return;
        doppelt(v.data());
        for (int32_t l = 0; l < n && passt; l++) {
            int64_t* Al = A + (size_t)l * K;
            passt = zeile_nachfuehren(Al, v.data(), yd.data(), n, neuD, -w[l], M, sv, teiler,
                                      &bits);
            Al[n] = -w[l];
            bits |= betragsbits(Al[n]);
        }
        int64_t* An = A + (size_t)n * K;
        for (int32_t i = 0; i < n; i++) An[i] = -v[i];
        An[n] = I.D;
        for (int32_t i = 0; i <= n; i++) bits |= betragsbits(An[i]);
        I.n = n + 1;
    } else {
        const int32_t i0 = dimG.zeilen + (e - a->dimN1), j0 = p;
        const int64_t* Aj0 = A + (size_t)j0 * K;
        neuD = Aj0[i0];
        if (neuD == 0) return;
        // column i0 comes out as 0 and goes with row j0
        doppelt(Aj0);
        for (int32_t l = 0; l < n && passt; l++)
            if (l != j0)
                passt = zeile_nachfuehren(A + (size_t)l * K, Aj0, yd.data(), n, neuD,
                                          A[(size_t)l * K + i0], M, M, teiler, &bits);
        for (int32_t l = 0; l < n; l++) A[(size_t)l * K + i0] = A[(size_t)l * K + n - 1];
        for (int32_t i = 0; i < n - 1; i++) A[(size_t)j0 * K + i] = A[(size_t)(n - 1) * K + i];
        I.n = n - 1;
    }
    if (!passt) return;
    I.D = neuD;
    I.schranke = bits + 1;
    I.stand = a->austausche + 1;
    I.gueltig = true;
}
