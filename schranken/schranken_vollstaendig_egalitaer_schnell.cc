#include "schranken.h"

// Minimum and maximum of the fully egalitarian weights, each direction on a growing
// working subset of the inequalities, without a cap on the rows one restart adds.
int schranken_vollstaendig_egalitaer_schnell(int m)
{
    return schranken_schnell_beide_phasen(m, 1, 0, __FILE__, __LINE__);
}
