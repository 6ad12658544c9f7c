/*
 * Returns 1 only when *z was filled; a missing file yields 0 without a report.
 */
#include "bericht.h"

int zusammenfassung_holen(ergebnisart art, int m, zusammenfassung* z)
{
    lesefehler f;
    const lesestand stand = zusammenfassung_lesen("", art, m, z, &f);
    if (stand == FEHLERHAFT) lesefehler_melden(f);
    return stand == GELESEN;
}
