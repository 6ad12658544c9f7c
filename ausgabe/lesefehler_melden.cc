/*
 * Writes a read error to standard error after flushing pending report output.
 */
#include "bericht.h"

void lesefehler_melden(const lesefehler& f)
{
    fflush(stdout);
    fprintf(stderr, "ausgabe: %s\n", lesefehler_text(f).c_str());
    fflush(stderr);
}
