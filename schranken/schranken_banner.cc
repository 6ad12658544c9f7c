/*
 * Prints the three-line start banner of a bounds job to standard output; a nonzero vollstaendig
 * selects the wording for the fully egalitarian weights, and m is printed as given, without a
 * check.
 */
#include "schranken.h"

#include <cstdio>

void schranken_banner(int vollstaendig, int m)
{
    if (vollstaendig) {
        printf("+-----------------------------------------------------------------\n");
        printf("| Schranken fuer vollstaendig egalitaere Gewichte werden bestimmt: m = %d\n", m);
        printf("+---------------------------------------------------------------------------\n");
    } else {
        printf("+----------------------------------------------------\n");
        printf("| Schranken fuer egalitaere Gewichte werden bestimmt: m = %d\n", m);
        printf("+--------------------------------------------------------------\n");
    }
}
