#include "simplex_intern.h"

// Maximises c.x from a primal feasible start basis with at most maxschritte
// basis exchanges. 0: optimum, basis and vertex written back; 1: unbounded;
// 2: step limit reached. On 1 and 2 basis, xZ and xN are left as passed.
int simplex(const koeffizient* c, koeffizient** U, dimension d, koeffizient** G,
            const koeffizient* b, dimension dimG, int32_t* basis,
            int32_t dimbasis, cl_I* xZ, cl_I* xN, int32_t* schritte,
            int32_t maxschritte)
{
    *schritte = 0;
    simplexarbeit a;
    simplexarbeit_anlegen(&a, U, d, dimG, basis, dimbasis, true, __FILE__, __LINE__);
    const int ergebnis = simplex_iterieren(&a, c, U, d, G, b, dimG, basis, xZ,
                                           xN, schritte, maxschritte);
    simplexarbeit_freigeben(&a);
    return ergebnis;
}
