#include "simplex_intern.h"

// Fraction-free Gauss-Jordan elimination (Bareiss) of [B | I]: after the step
// of pivot k every entry is a minor of [B | I] and the division by the pivot
// before is exact; at the end the left block is D times the identity with
// D = s det(B) and the right block is D B^-1, that is A. The rows of the
// basis system are the equations, then the tight rows in N2 order, over the
// B1 columns.
bool inverse_aufstellen(simplexarbeit* a, koeffizient** U, dimension d,
                        koeffizient** G, dimension dimG)
{
    basisinverse& I = a->inverse;
    I.gueltig = false;
    const int32_t n = a->dimB1, breite = 2 * n;
    if (n == 0 || n > I.kapazitaet || dimG.zeilen + a->dimN2 != n) return false;
    std::vector<int64_t>& M = I.arbeit;
    M.assign((size_t)n * breite, 0);
    for (int32_t i = 0; i < n; i++) {
        const koeffizient* zeile =
            i < dimG.zeilen ? G[i] : U[a->N2[i - dimG.zeilen] - d.spalten];
        int64_t* Mi = &M[(size_t)i * breite];
        for (int32_t l = 0; l < n; l++) Mi[l] = zeile[a->B1[l]];
        Mi[n + i] = 1;
    }
    genauer_teiler vorher(1);
    for (int32_t k = 0; k < n; k++) {
        int32_t p = k;
        while (p < n && M[(size_t)p * breite + k] == 0) p++;
        if (p == n) return false;
        if (p != k)
            for (int32_t j = 0; j < breite; j++)
                std::swap(M[(size_t)p * breite + j], M[(size_t)k * breite + j]);
        const int64_t* Mk = &M[(size_t)k * breite];
        const int64_t pivot = Mk[k];
        for (int32_t i = 0; i < n; i++) {
            if (i == k) continue;
            int64_t* Mi = &M[(size_t)i * breite];
            const int64_t faktor = Mi[k];
            if (i < k) Mi[i] = pivot;
            Mi[k] = 0;
            if (faktor == 0 && pivot == vorher.D) continue;
            for (int32_t j = k + 1; j < breite; j++)
                if (!vorher.teilen(pivot, Mi[j], faktor, Mk[j], &Mi[j])) return false;
        }
        vorher = genauer_teiler(pivot);
    }
    const int32_t K = I.kapazitaet;
    uint64_t bits = 0;
    for (int32_t l = 0; l < n; l++)
        for (int32_t i = 0; i < n; i++) {
            const int64_t x = M[(size_t)l * breite + n + i];
            I.A[(size_t)l * K + i] = x;
            bits |= betragsbits(x);
        }
    I.schranke = bits + 1;
    I.D = vorher.D;
    I.n = n;
    I.stand = a->austausche;
    I.gueltig = true;
    return true;
}
