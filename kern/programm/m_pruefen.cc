#include "programm.h"
#include "zahlen/zahlen.h"

#include <cstdio>

// Divisors and right sides of the systems are held in 16 bits, so an m above
// GROESSTES_M is refused like any other m the drivers cannot take.
int m_pruefen(int m)
{
    if (m < 4) {
        printf("m >+ 4 muss uebergeben werden\n");
        return 0;
    }
    if (m % 6 == 0) {
        printf("m darf nicht durch 6 teilbar sein\n");
        return 0;
    }
    if (m > GROESSTES_M) {
        printf("m darf nicht groesser als %d sein\n", GROESSTES_M);
        return 0;
    }
    return 1;
}
