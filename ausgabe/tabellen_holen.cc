/*
 * Returns 1 only for GELESEN; a malformed file is reported, a missing one just gives 0.
 */
#include "bericht.h"

int tabellen_holen(ergebnisart art, int m, tabellenpaar* t)
{
    lesefehler f;
    const lesestand stand = tabellen_lesen("", art, m, 0, t, &f);
    if (stand == FEHLERHAFT) lesefehler_melden(f);
    return stand == GELESEN;
}
