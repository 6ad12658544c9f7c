#include "simplex_intern.h"

#include <cstdio>
#include <vector>

namespace {

// One iteration's choice on the current basis: the leaving basic position r
// (-1: primal feasible) and the entering non-basic position beste (-1: no
// column can enter). A machine-integer attempt returns as soon as it
// overflows, its choice unset.
struct dualwahl {
    int32_t r, beste;
};

// Work vectors of the leaving row and the dual values, by B1 position or by
// row of the basis system, and their products with the structural columns.
template <class T>
struct dualzeile {
    std::vector<T> cZ, cN;      // right side of a transposed solve
    std::vector<T> rhoZ, rhoN;  // solution for the leaving row
    std::vector<T> yZ, yN;      // solution for the dual values
    std::vector<T> R, Y;        // rho and y times their common denominators
    std::vector<T> SR, SY;      // R . a_j and Y . a_j per structural column j
};
struct dualpuffer {
    dualzeile<cl_I> exakt;
    dualzeile<maschinenzahl> schnell;
};
template <class T> dualzeile<T>& zeile_fuer(dualpuffer* p);
template <> dualzeile<cl_I>& zeile_fuer<cl_I>(dualpuffer* p) { return p->exakt; }
template <> dualzeile<maschinenzahl>& zeile_fuer<maschinenzahl>(dualpuffer* p)
{
    return p->schnell;
}

// Z/N (anzahl entries, normal form) over their common denominator: the
// numerators into X, the denominator (the least common multiple) returned.
template <class T>
T ganzzahlig(const std::vector<T>& Z, const std::vector<T>& N, int32_t anzahl,
             std::vector<T>* X)
{
    T D = 1;
    for (int32_t i = 0; i < anzahl; i++)
        if (!zerop(Z[i]) && N[i] != 1) D = lcm(D, N[i]);
    for (int32_t i = 0; i < anzahl; i++)
        (*X)[i] = zerop(Z[i]) ? T(0) : N[i] == D ? Z[i] : Z[i] * exquo(D, N[i]);
    return D;
}

// The leaving row r of the tableau and the dual values from the elimination
// of the regular basis system: with B the basis system, the entry of a column
// a_j in row r is rho . a_j for B^T rho = e_r (a B1 position) or a_kj - rho .
// a_j for B^T rho = U[k]_B1 (the basic slack of row k); the dual values y
// solve B^T y = c_B1 and delta_j = y . a_j - c_j. Both over their common
// denominators DR and DY: the products of the structural columns into SR and
// SY, found row by row of the basis system.
template <class T>
void zeile_und_preise(simplexarbeit* a, const koeffizient* c, koeffizient** U,
                      dimension d, koeffizient** G, dimension dimG, int32_t r,
                      dualzeile<T>* p, T* DR, T* DY)
{
    const simplexzahlen<T>& z = zahlen<T>(a);
    const int32_t dimB1 = a->dimB1;
    const koeffizient* zeile = r < dimB1 ? NULL : U[a->B2[r - dimB1] - d.spalten];
    for (int32_t l = 0; l < dimB1; l++) {
        p->cZ[l] = zeile == NULL ? T(l == r ? 1 : 0) : T(zeile[a->B1[l]]);
        p->cN[l] = 1;
    }
    zerlegt_transponiert_loesen(z.GB1Z, z.GB1N, &z.basiszerlegung, p->cZ.data(),
                                p->cN.data(), p->rhoZ.data(), p->rhoN.data());
    for (int32_t l = 0; l < dimB1; l++) {
        p->cZ[l] = T(c[a->B1[l]]);
        p->cN[l] = 1;
    }
    zerlegt_transponiert_loesen(z.GB1Z, z.GB1N, &z.basiszerlegung, p->cZ.data(),
                                p->cN.data(), p->yZ.data(), p->yN.data());
    if (uebergelaufen<T>()) return;
    *DR = ganzzahlig(p->rhoZ, p->rhoN, dimB1, &p->R);
    *DY = ganzzahlig(p->yZ, p->yN, dimB1, &p->Y);

    for (int32_t j = 0; j < d.spalten; j++) {
        p->SR[j] = 0;
        p->SY[j] = 0;
    }
    auto addieren = [&](int32_t i, int32_t j, koeffizient k) {
        if (!zerop(p->R[i])) p->SR[j] = p->SR[j] + T(k) * p->R[i];
        if (!zerop(p->Y[i])) p->SY[j] = p->SY[j] + T(k) * p->Y[i];
    };
    for (int32_t i = 0; i < dimB1 && !uebergelaufen<T>(); i++) {
        if (zerop(p->R[i]) && zerop(p->Y[i])) continue;
        if (i < dimG.zeilen) {
            for (int32_t j = 0; j < d.spalten; j++)
                if (G[i][j] != 0) addieren(i, j, G[i][j]);
        } else {
            const int32_t k = a->N2[i - dimG.zeilen] - d.spalten;
            for (int32_t q = a->zeilenanfang[k]; q < a->zeilenanfang[k + 1]; q++)
                addieren(i, a->zeilenspalte[q], a->zeilenwert[q]);
        }
    }
}

// The dual ratio test. On a regular basis system the leaving row and the
// reduced costs come from zeile_und_preise; otherwise from the representation
// of every non-basic column (rechts: the basic solution, then every non-basic
// column, N1, then N2), the basis system set up and eliminated again for all
// of them.
template <class T>
dualwahl dual_waehlen(simplexarbeit* a, const koeffizient* c, koeffizient** U,
                      dimension d, koeffizient** G, const koeffizient* b,
                      dimension dimG, const int32_t* rechts, dualzeile<T>* p)
{
    const simplexzahlen<T>& z = zahlen<T>(a);
    const int32_t dimN1 = a->dimN1, dimN = a->dimN1 + a->dimN2;
    dualwahl w = {-1, -1};
    const bool regulaer = basissystem_mehrfach<T>(a, U, d, G, b, dimG, rechts, 1);
    if (uebergelaufen<T>()) return w;

    // The negative basic column with the smallest number leaves. Every
    // structural column has a smaller number than every slack, so the slack
    // values are needed only when no basic structural value is negative.
    int32_t rSpalte = 0;
    auto kandidat = [&](int32_t q, const T& wert) {
        const int32_t spalte = q < a->dimB1 ? a->B1[q] : a->B2[q - a->dimB1];
        if (minusp(wert) && (w.r < 0 || spalte < rSpalte)) {
            w.r = q;
            rSpalte = spalte;
        }
    };
    for (int32_t q = 0; q < a->dimB1; q++) kandidat(q, z.lsZ[0][q]);
    if (w.r < 0) {
        basiswerte_uebernehmen<T>(a, U, d, 0);
        if (uebergelaufen<T>()) return w;
        for (int32_t q = a->dimB1; q < a->dimB1 + a->dimB2; q++) kandidat(q, z.xbZ[q]);
    }
    if (w.r < 0) return w;
    const int32_t r = w.r;
    const koeffizient* zeile = r < a->dimB1 ? NULL : U[a->B2[r - a->dimB1] - d.spalten];

    T DR, DY;
    if (regulaer)
        zeile_und_preise<T>(a, c, U, d, G, dimG, r, p, &DR, &DY);
    else
        basissystem_mehrfach<T>(a, U, d, G, b, dimG, rechts, 1 + dimN);

    int32_t besteSpalte = 0;
    T zZ, zN, sZ, sN, qZ, qN, PZ, QN;
    for (int32_t e = 0; e < dimN && !uebergelaufen<T>(); e++) {
        const int32_t j = rechts[1 + e];
        const koeffizient akj = zeile != NULL && j < d.spalten ? zeile[j] : 0;
        if (regulaer) {
            // alpha_r = sZ / DR and delta_j = zZ / DY
            if (j < d.spalten) {
                sZ = p->SR[j];
                zZ = p->SY[j];
                if (c[j] != 0) zZ = zZ - T(c[j]) * DY;
            } else {
                sZ = p->R[dimG.zeilen + e - dimN1];
                zZ = p->Y[dimG.zeilen + e - dimN1];
            }
            if (zeile != NULL) sZ = akj != 0 ? T(akj) * DR - sZ : -sZ;
            if (!minusp(sZ)) continue;
            // q_j = delta_j / (-alpha_r) up to the positive factor DR / DY,
            // which is the same for every column.
            qZ = zZ;
            qN = -sZ;
        } else {
            const T* alphaZB1 = z.lsZ[1 + e];
            const T* alphaNB1 = z.lsN[1 + e];
            // alpha_r: a B1 entry of the solution, or for the basic slack of
            // row k the value a_kj - U[k] . alpha_B1.
            if (zeile == NULL) {
                sZ = alphaZB1[r];
                sN = alphaNB1[r];
            } else {
                sZ = 0;
                sN = 1;
                for (int32_t l = 0; l < a->dimB1; l++) {
                    const koeffizient u = zeile[a->B1[l]];
                    if (u == 0 || zerop(alphaZB1[l])) continue;
                    summand_addieren(&sZ, &sN, u, alphaZB1[l], alphaNB1[l]);
                }
                if (akj != 0) {
                    sZ = T(akj) * sN - sZ;
                    kuerze(&sZ, &sN);
                } else {
                    sZ = -sZ;
                }
            }
            if (!minusp(sZ)) continue;

            // delta_j = c_B1 . alpha_B1 - c_j
            zZ = 0;
            zN = 1;
            for (int32_t l = 0; l < a->dimB1; l++) {
                const koeffizient cl = c[a->B1[l]];
                if (cl == 0 || zerop(alphaZB1[l])) continue;
                summand_addieren(&zZ, &zN, cl, alphaZB1[l], alphaNB1[l]);
            }
            if (j < d.spalten && c[j] != 0) {
                zZ = zZ - T(c[j]) * zN;
                kuerze(&zZ, &zN);
            }
            // q_j = delta_j / (-alpha_r), unreduced, with negative denominator.
            qZ = -zZ * sN;
            qN = zN * sZ;
        }

        // Every qN has the same sign, so vergleich compares the quotients.
        bool nehmen;
        if (w.beste < 0) {
            nehmen = true;
        } else {
            const int v = vergleich(qZ, QN, PZ, qN);
            const bool kleiner = v < 0, gleich = v == 0;
            if (e >= dimN1 && w.beste < dimN1)
                nehmen = kleiner;
            else
                nehmen = kleiner || (gleich && j < besteSpalte);
        }
        if (nehmen) {
            w.beste = e;
            besteSpalte = j;
            PZ = qZ;
            QN = qN;
        }
    }
    return w;
}

}  // namespace

// Dual simplex from a dual feasible basis: while some basic value is negative,
// the negative basic column with the smallest number leaves, and of the
// non-basic columns with a negative entry in its row the one with the smallest
// ratio delta_j / (-alpha_r) enters, ties to the smaller column number. An
// iteration is computed in machine integers and, when a value leaves their
// range, the attempt stops there and the iteration is computed in cl_I.
// 0: the basis is primal feasible, basis and vertex are written back;
// 1: a negative basic variable has no entering column, the constraints have no
// feasible point, and basis, xZ, xN are left as passed.
int dualersimplex(const koeffizient* c, koeffizient** U, dimension d,
                  koeffizient** G, const koeffizient* b, dimension dimG,
                  int32_t* basis, int32_t dimbasis, cl_I* xZ, cl_I* xN,
                  int32_t* schritte)
{
    *schritte = 0;
    simplexarbeit a;
    simplexarbeit_anlegen(&a, U, d, dimG, basis, dimbasis, false, __FILE__, __LINE__);
    std::vector<int32_t> rechtsliste((size_t)(a.kapRechts > 0 ? a.kapRechts : 1));
    int32_t* rechts = rechtsliste.data();
    dualpuffer puffer;
    auto anlegen = [&](auto* p) {
        for (auto* v : {&p->cZ, &p->cN, &p->rhoZ, &p->rhoN, &p->yZ, &p->yN, &p->R,
                        &p->Y, &p->SR, &p->SY})
            v->resize((size_t)d.spalten);
    };
    anlegen(&puffer.exakt);
    anlegen(&puffer.schnell);

    int ergebnis = -1;
    while (ergebnis < 0) {
        const int32_t dimN1 = a.dimN1, dimN = a.dimN1 + a.dimN2;
        rechts[0] = -1;
        for (int32_t e = 0; e < dimN; e++)
            rechts[1 + e] = e < dimN1 ? a.N1[e] : a.N2[e - dimN1];

        dualwahl w;
        const bool schnell = schnell_oder_exakt(
            [&](auto t) {
                using T = decltype(t);
                w = dual_waehlen<T>(&a, c, U, d, G, b, dimG, rechts, &zeile_fuer<T>(&puffer));
            });

        if (w.r < 0) {
            ergebnis = 0;
            if (schnell)
                basis_zurueckschreiben<maschinenzahl>(&a, d, basis, xZ, xN);
            else
                basis_zurueckschreiben<cl_I>(&a, d, basis, xZ, xN);
            break;
        }
        if (w.beste < 0) {
            ergebnis = 1;
            break;
        }
        basisaustausch(&a, w.beste, w.r);
        austausch_melden(schritte);
    }

    simplexarbeit_freigeben(&a);
    printf("%d\n", *schritte);
    return ergebnis;
}
