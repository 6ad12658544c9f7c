#include "schranken.h"

// Bounds of the fully egalitarian weights (job code ve), every direction
// solved.
int schranken_vollstaendig_egalitaer(int m)
{
    return schranken_vollstaendig_egalitaer_rechnen(m, 0, __FILE__, __LINE__);
}
