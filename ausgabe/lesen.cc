/*
 * Wraps the readers for reports that can go on without a file: the two holen functions return 1
 * only for GELESEN, and pass a FEHLERHAFT result to lesefehler_melden before returning 0.
 */
#include "bericht.h"

void lesefehler_melden(const lesefehler& f)
{
    fflush(stdout);
    fprintf(stderr, "ausgabe: %s\n", lesefehler_text(f).c_str());
    fflush(stderr);
}

int zusammenfassung_holen(ergebnisart art, int m, zusammenfassung* z)
{
    lesefehler f;
    const lesestand stand = zusammenfassung_lesen("", art, m, z, &f);
    if (stand == FEHLERHAFT) lesefehler_melden(f);
    return stand == GELESEN;
}

int tabellen_holen(ergebnisart art, int m, tabellenpaar* t)
{
    lesefehler f;
    const lesestand stand = tabellen_lesen("", art, m, 0, t, &f);
    if (stand == FEHLERHAFT) lesefehler_melden(f);
    return stand == GELESEN;
}
