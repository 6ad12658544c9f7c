#include "schranken.h"

// Minimum and maximum of the egalitarian weights, each direction on a growing
// working subset of the inequalities, adding at most 52 rows per restart.
int schranken_egalitaer_sicher(int m)
{
    return schranken_schnell_beide_phasen(m, 0, 52, __FILE__, __LINE__);
}
