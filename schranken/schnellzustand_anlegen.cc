#include "schranken.h"

#include <cstdlib>

// The set-up of a schnell, sicher or flott driver: checks m and prints the
// banner (as schranken_beginnen), builds the complete inequality system Ua
// with room for a working subset of as many rows, the kept equations, the
// vertex table, the symmetry list and the known direction. Returns 0 (nothing
// allocated) when m is refused or its two inequality matrices cannot be held.
int schnellzustand_anlegen(schnellzustand* s, int m, int vollstaendig,
                           const char* const banner[3], const char* quelle, unsigned zeile)
{
    *s = schnellzustand();
    s->quelle = quelle;
    s->zeile = zeile;
    if (!schranken_beginnen(m, vollstaendig, banner)) return 0;

    s->m = m;
    s->n = m / 2;
    s->vollstaendig = vollstaendig;
    const int n = s->n;
    s->Ua = ungleichungen_aufstellen(m, &s->dimUa, 2);
    if (s->Ua == NULL) return 0;
    const int32_t Z = s->dimUa.zeilen;
    koeffizient** U = koeffizientenmatrix_anlegen(dimension{Z, n});
    if (U == NULL) {
        speicher_fehlt(m, ungleichungen_bytes(m, 2));
        koeffizientenmatrix_freigeben(s->Ua);
        *s = schnellzustand();
        return 0;
    }
    s->U = U;
    s->kapazitaet = Z;
    int* zeilenwahl = (int*)malloc((size_t)(Z > 0 ? Z : 1) * sizeof(int));
    ZUSICHERUNG_QUELLE(s->quelle, s->zeile, zeilenwahl != NULL);
    s->zeilenwahl = zeilenwahl;

    s->G = gleichungen_aufstellen(m, vollstaendig, &s->b, &s->dimG);

    koeffizient* c = (koeffizient*)malloc((size_t)n * sizeof(koeffizient));
    ZUSICHERUNG_QUELLE(s->quelle, s->zeile, c != NULL);
    s->c = c;
    cl_I** eckenZ = clmatrix_anlegen(dimension{n, n});
    ZUSICHERUNG_QUELLE(s->quelle, s->zeile, eckenZ != NULL);
    s->eckenZ = eckenZ;
    cl_I** eckenN = clmatrix_anlegen(dimension{n, n});
    ZUSICHERUNG_QUELLE(s->quelle, s->zeile, eckenN != NULL);
    s->eckenN = eckenN;
    cl_I* xZ = clvektor_anlegen(n);
    ZUSICHERUNG_QUELLE(s->quelle, s->zeile, xZ != NULL);
    s->xZ = xZ;
    cl_I* xN = clvektor_anlegen(n);
    ZUSICHERUNG_QUELLE(s->quelle, s->zeile, xN != NULL);
    s->xN = xN;
    s->minimumZ = 3;
    s->minimumN = 1;
    s->maximumZ = 0;
    s->maximumN = 1;
    s->basiskapazitaet = (int64_t)s->dimG.zeilen + Z;
    int32_t* basis = (int32_t*)malloc(
        (size_t)(s->basiskapazitaet > 0 ? s->basiskapazitaet : 1) * sizeof(int32_t));
    ZUSICHERUNG_QUELLE(s->quelle, s->zeile, basis != NULL);
    s->basis = basis;
    int* symmetrie = (int*)malloc((size_t)n * sizeof(int));
    ZUSICHERUNG_QUELLE(s->quelle, s->zeile, symmetrie != NULL);
    s->symmetrie = symmetrie;
    symmetrie_bestimmen(m, vollstaendig, s->G, s->dimG, symmetrie, n);

    s->bekannte_richtung = bekannte_richtung_bestimmen(m);
    s->alle_korrigiert = 1;
    s->keine_startecke = 0;
    return 1;
}
