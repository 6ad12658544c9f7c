/*
 * Builds the symmetry array for m, going through the reduced equation system only when
 * vollstaendig is set; the caller frees the result.
 */
#include <cstdlib>

#include "bericht.h"

int* richtungsklassen(int m, int vollstaendig)
{
    const int n = m / 2;
    // For m below 2, n is 0; one int is still requested, since malloc(0) may return NULL and trip
    // the check.
    int* symmetrie = (int*)malloc((size_t)(n > 0 ? n : 1) * sizeof(int));
    ZUSICHERUNG(symmetrie != NULL);
    if (!vollstaendig) {
        symmetrie_egalitaer(m, symmetrie);
        return symmetrie;
    }
    koeffizient* b;
    dimension dimG;
    koeffizient** G = gleichungssystem(m, 1, &b, &dimG);
    gleichungen_reduzieren(&G, &b, &dimG);
    symmetrie_vollstaendig_egalitaer(m, G, dimG, symmetrie);
    koeffizientenmatrix_freigeben(G);
    free(b);
    return symmetrie;
}
