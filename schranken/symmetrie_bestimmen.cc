/*
 * Fills symmetrie for the chosen weight family and logs its n entries; the drivers solve direction
 * r only where symmetrie[r] == r.
 */
#include "schranken.h"

#include <cstdio>

void symmetrie_bestimmen(int m, int vollstaendig, koeffizient** G, dimension dimG,
                         int* symmetrie, int n)
{
    if (vollstaendig)
        symmetrie_vollstaendig_egalitaer(m, G, dimG, symmetrie);
    else
        symmetrie_egalitaer(m, symmetrie);
    printf("symmetrie = ");
    for (int i = 0; i < n; i++) printf("%d\t", symmetrie[i]);
    printf("\n");
}
