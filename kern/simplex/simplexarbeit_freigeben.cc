#include "simplex_intern.h"

// The containers give their memory back; the pointers into them are cleared.
void simplexarbeit_freigeben(simplexarbeit* a)
{
    a->exakt = simplexzahlen<cl_I>();
    a->schnell = simplexzahlen<maschinenzahl>();
    a->inverse = basisinverse();
    a->listen = std::vector<int32_t>();
    a->zeilenwerte = std::vector<koeffizient>();
    a->b2stelle = a->nullschlupf = a->nullstelle = std::vector<int32_t>();
    a->zeilenanfang = a->zeilenspalte = a->b1stelle = NULL;
    a->zeilenwert = NULL;
    a->B1 = a->B2 = a->N1 = a->N2 = NULL;
    a->nichtnull = NULL;
}
