/*
 * Releases the buffers a simplexarbeit owns, but not the struct itself. simplexarbeit_freigeben
 * passes the exact and the machine-number working sets to the matching freigeben overload, then
 * empties the inverse and the index lists. The raw arrays are set to NULL after their release, so
 * freeing them again does nothing.
 */
#include "simplex_intern.h"

#include <cstdlib>

namespace {

void freigeben(simplexzahlen<cl_I>* z)
{
    // cl_I entries have destructors, so they go through the helpers built on delete[]; plain free
    // would skip those destructors.
    clvektor_freigeben(z->yZ);
    clvektor_freigeben(z->yN);
    clvektor_freigeben(z->yZB1);
    clvektor_freigeben(z->yNB1);
    clmatrix_freigeben(z->GB1Z);
    clmatrix_freigeben(z->GB1N);
    clvektor_freigeben(z->bB1Z);
    clvektor_freigeben(z->bB1N);
    clvektor_freigeben(z->xbZB1);
    clvektor_freigeben(z->xbNB1);
    clvektor_freigeben(z->xbZB2);
    clvektor_freigeben(z->xbNB2);
    clvektor_freigeben(z->xbZ);
    clvektor_freigeben(z->xbN);
    clvektor_freigeben(z->xbGanz);
    clmatrix_freigeben(z->rsZ);
    clmatrix_freigeben(z->rsN);
    clmatrix_freigeben(z->lsZ);
    clmatrix_freigeben(z->lsN);
    // Has to precede the reset, which overwrites basiszerlegung.
    zerlegung_freigeben(&z->basiszerlegung);
    *z = simplexzahlen<cl_I>();
}

void freigeben(simplexzahlen<maschinenzahl>* z)
{
    for (maschinenzahl* v : {z->yZ, z->yN, z->yZB1, z->yNB1, z->bB1Z, z->bB1N,
                             z->xbZB1, z->xbNB1, z->xbZB2, z->xbNB2, z->xbZ,
                             z->xbN, z->xbGanz})
        free(v);
    for (maschinenzahl** M : {z->GB1Z, z->GB1N, z->rsZ, z->rsN, z->lsZ, z->lsN}) {
        // free accepts NULL, but reading M[0] does not.
        if (M == NULL) continue;
        // The entry block is reached only through M, so it goes first.
        free(M[0]);
        free(M);
    }
    zerlegung_freigeben(&z->basiszerlegung);
    *z = simplexzahlen<maschinenzahl>();
}

}  // namespace

void simplexarbeit_freigeben(simplexarbeit* a)
{
    freigeben(&a->exakt);
    freigeben(&a->schnell);
    a->inverse = basisinverse();
    a->b2stelle = a->nullschlupf = a->nullstelle = std::vector<int32_t>();
    free(a->B1);
    free(a->B2);
    free(a->N1);
    free(a->N2);
    free(a->nichtnull);
    free(a->zeilenanfang);
    free(a->zeilenspalte);
    free(a->zeilenwert);
    free(a->b1stelle);
    a->zeilenanfang = a->zeilenspalte = a->b1stelle = NULL;
    a->zeilenwert = NULL;
    a->B1 = a->B2 = a->N1 = a->N2 = NULL;
    a->nichtnull = NULL;
}
