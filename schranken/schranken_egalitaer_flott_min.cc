#include "schranken.h"

// The minimum alone of the egalitarian weights, with the shortcut after
// direction 0.
int schranken_egalitaer_flott_min(int m)
{
    static const char* const banner[3] = {
        "+----------------------------------------------------\n",
        "| Minimum fuer egalitaeres Gewicht wird bestimmt: m = ",
        "+--------------------------------------------------------------\n"};
    return schranken_flott(m, 0, 0, banner, __FILE__, __LINE__);
}
