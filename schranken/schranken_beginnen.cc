/*
 * Opens a bounds job: m is checked before the banner and start time are printed, and a return of 0
 * makes the drivers stop before they allocate anything.
 */
#include "schranken.h"

#include <cstdio>

int schranken_beginnen(int m, int vollstaendig, const char* const banner[3])
{
    if (!m_pruefen(m)) return 0;
    // A caller's banner takes precedence over vollstaendig; its middle string must end where m
    // belongs, because the number and newline are added here.
    if (banner != NULL) {
        printf("%s", banner[0]);
        printf("%s%d\n", banner[1], m);
        printf("%s", banner[2]);
    } else if (vollstaendig) {
        printf("+-----------------------------------------------------------------\n");
        printf("| Schranken fuer vollstaendig egalitaere Gewichte werden bestimmt: m = %d\n", m);
        printf("+---------------------------------------------------------------------------\n");
    } else {
        printf("+----------------------------------------------------\n");
        printf("| Schranken fuer egalitaere Gewichte werden bestimmt: m = %d\n", m);
        printf("+--------------------------------------------------------------\n");
    }
    printf("Start: Programmzeit = %0.3f\n", programmzeit());
    return 1;
}
