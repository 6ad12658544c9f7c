#include "schranken.h"

// The minimum alone of the fully egalitarian weights, with the shortcut after
// direction 0.
int schranken_vollstaendig_egalitaer_flott_min(int m)
{
    static const char* const banner[3] = {
        "+-----------------------------------------------------------------\n",
        "| Minimum fuer vollstaendig egalitaeres Gewichte wird bestimmt: m = ",
        "+---------------------------------------------------------------------------\n"};
    return schranken_flott(m, 1, 0, banner, __FILE__, __LINE__);
}
