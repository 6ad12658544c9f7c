#include "schranken.h"

#include <cstdio>

// A failed solve is marked with an arrow at the end of its line so that it
// stands out in a long log.
void simplexzeile_drucken(int32_t schritte, int r, int fehlerwert)
{
    printf("%d Basisaustauschschritte wurden beim Simplex durchgefuehrt. "
           "(Richtung: %d)\t(Fehlerwert:%d)%s\n",
           schritte, r, fehlerwert, fehlerwert != 0 ? " <------------------" : "");
}
