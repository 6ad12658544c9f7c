#include "schranken.h"

// Bounds of the egalitarian weights (job code ee), solving only the direction
// that represents each symmetry class.
int schranken_egalitaer_einfach(int m)
{
    return schranken_egalitaer_rechnen(m, 1, __FILE__, __LINE__);
}
