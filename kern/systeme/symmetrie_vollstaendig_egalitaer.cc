#include "systeme.h"

// Fully egalitarian classes of the directions 0 .. m/2 - 1: the egalitarian
// classes split further by the columns of the equation matrix G. Direction i is
// represented by the smallest j < i of its egalitarian class whose column of G
// equals column i in every row, or by itself.
void symmetrie_vollstaendig_egalitaer(int m, koeffizient** G, dimension dimG,
                                      int* symmetrie)
{
    const int n = m / 2;
    // The list first holds the egalitarian values; it is then rewritten from
    // the last direction down, so the values of the smaller directions are
    // still there when direction i is compared with them.
    symmetrie_egalitaer(m, symmetrie);
    for (int i = n - 1; i >= 0; i--) {
        int vertreter = i;
        for (int j = 0; j < i; j++) {
            if (symmetrie[j] != symmetrie[i]) continue;
            int k = 0;
            while (k < dimG.zeilen && G[k][j] == G[k][i]) k++;
            if (k == dimG.zeilen) {
                vertreter = j;
                break;
            }
        }
        symmetrie[i] = vertreter;
    }
}
