#include "kern.h"

#include <cstdlib>

void simplexarbeit_freigeben(simplexarbeit* a)
{
    clvektor_freigeben(a->yZ);
    clvektor_freigeben(a->yN);
    clvektor_freigeben(a->yZB1);
    clvektor_freigeben(a->yNB1);
    free(a->B1);
    free(a->B2);
    free(a->N1);
    free(a->N2);
    clmatrix_freigeben(a->GB1Z);
    clmatrix_freigeben(a->GB1N);
    clvektor_freigeben(a->bB1Z);
    clvektor_freigeben(a->bB1N);
    clvektor_freigeben(a->xbZB1);
    clvektor_freigeben(a->xbNB1);
    clvektor_freigeben(a->xbZB2);
    clvektor_freigeben(a->xbNB2);
    clvektor_freigeben(a->xbZ);
    clvektor_freigeben(a->xbN);
    free(a->nichtnull);
    clvektor_freigeben(a->xbGanz);
    free(a->zeilenanfang);
    free(a->zeilenspalte);
    free(a->zeilenwert);
    free(a->b1stelle);
    a->zeilenanfang = a->zeilenspalte = a->b1stelle = NULL;
    a->zeilenwert = NULL;
    clmatrix_freigeben(a->rsZ);
    clmatrix_freigeben(a->rsN);
    clmatrix_freigeben(a->lsZ);
    clmatrix_freigeben(a->lsN);
    a->rsZ = a->rsN = a->lsZ = a->lsN = NULL;
    a->yZ = a->yN = a->yZB1 = a->yNB1 = NULL;
    a->B1 = a->B2 = a->N1 = a->N2 = NULL;
    a->GB1Z = a->GB1N = NULL;
    a->bB1Z = a->bB1N = a->xbZB1 = a->xbNB1 = a->xbZB2 = a->xbNB2 = NULL;
    a->xbZ = a->xbN = a->xbGanz = NULL;
    a->nichtnull = NULL;
}
