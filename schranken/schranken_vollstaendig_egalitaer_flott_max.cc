#include "schranken.h"

// The maximum alone of the fully egalitarian weights, with the shortcut after
// direction 0.
int schranken_vollstaendig_egalitaer_flott_max(int m)
{
    static const char* const banner[3] = {
        "+---------------------------------------------------------\n",
        "| Maximum fuer vollstaendig egalitaeres Gewicht wird bestimmt: m = ",
        "+----------------------------------------------------------------------\n"};
    return schranken_flott(m, 1, 1, banner, __FILE__, __LINE__);
}
