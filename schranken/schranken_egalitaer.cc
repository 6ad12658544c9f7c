#include "schranken.h"

// Bounds of the egalitarian weights (job code e), every direction solved.
int schranken_egalitaer(int m)
{
    return schranken_egalitaer_rechnen(m, 0, __FILE__, __LINE__);
}
