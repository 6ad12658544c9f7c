#include "systeme.h"

// Gives every direction the optimum of its representative: the diagonal cell
// of row symmetrie[i] is copied onto the diagonal cell of row i, in ascending
// order (a representative is never after the directions it represents).
void diagonalkopie(cl_I** eckenZ, cl_I** eckenN, const int* symmetrie, int n)
{
    for (int i = 0; i < n; i++) {
        const int s = symmetrie[i];
        eckenZ[i][i] = eckenZ[s][s];
        eckenN[i][i] = eckenN[s][s];
    }
}
