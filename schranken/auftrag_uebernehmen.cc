#include "schranken.h"

#include <cstdio>

// The first piece that is an open job line becomes the claimed line of its
// code, "(mache %d <code>)\n"; whatever followed the number is dropped.
static int offene_zeile_ersetzen(const char* zeile, char* ersatz, size_t platz, void* daten)
{
    auftrag* a = (auftrag*)daten;
    if (!auftragszeile_lesen(zeile, a)) return 0;
    snprintf(ersatz, platz, "(mache %s %s)\n", a->mtext, auftragsarten[a->art].code);
    return 1;
}

int auftrag_uebernehmen(const char* pfad, auftrag* a)
{
    return auftragsdatei_umschreiben(pfad, offene_zeile_ersetzen, a) == 1;
}
