/*
 * Builds the equation system, reduces it and prints the row count after both steps.
 */
#include "schranken.h"

#include <cstdio>

koeffizient** gleichungen_aufstellen(int m, int vollstaendig, koeffizient** b,
                                     dimension* dimG)
{
    koeffizient** G = gleichungssystem(m, vollstaendig, b, dimG);
    printf("%d Gleichungen aufgestellt: Programmzeit = %0.3f\n", dimG->zeilen,
           programmzeit());
    // G and dimG go in by address, so the count printed next is the reduced one.
    gleichungen_reduzieren(&G, b, dimG);
    printf(vollstaendig ? "Es bleiben %d Gleichungen: Programmzeit = %0.3f\n"
                        : "es bleiben %d Gleichungen: Programmzeit = %0.3f\n",
           dimG->zeilen, programmzeit());
    return G;
}
