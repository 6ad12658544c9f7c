#include "schranken.h"

// Minimum and maximum of the fully egalitarian weights, each direction on a growing
// working subset of the inequalities, adding at most 52 rows per restart.
int schranken_vollstaendig_egalitaer_sicher(int m)
{
    return schranken_schnell_beide_phasen(m, 1, 52, __FILE__, __LINE__);
}
