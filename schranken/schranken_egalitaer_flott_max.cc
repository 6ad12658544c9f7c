#include "schranken.h"

// The maximum alone of the egalitarian weights, with the shortcut after
// direction 0.
int schranken_egalitaer_flott_max(int m)
{
    static const char* const banner[3] = {
        "+----------------------------------------------------\n",
        "| Maximum fuer egalitaeres Gewicht wird bestimmt: m = ",
        "+--------------------------------------------------------------\n"};
    return schranken_flott(m, 0, 1, banner, __FILE__, __LINE__);
}
