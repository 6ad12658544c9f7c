#include "schranken.h"

// Bounds of the fully egalitarian weights (job code eve), solving only the
// direction that represents each symmetry class.
int schranken_vollstaendig_egalitaer_einfach(int m)
{
    return schranken_vollstaendig_egalitaer_rechnen(m, 1, __FILE__, __LINE__);
}
