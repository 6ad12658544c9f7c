/*
 * Prints the usage text to standard output and leaves the exit to the caller.
 */
#include "schranken.h"

#include <cstdio>

void schranken_hilfe()
{
    printf("Aufruf: schranken\n");
    // The job file name and the directories are literals, so a change in schranken_einzeln or the
    // auftragsarten table has to be repeated in this text.
    printf("Nimmt die offenen Auftraege der Auftragsdatei schranken.config.txt im\n");
    printf("aktuellen Verzeichnis nacheinander, berechnet Minimum und Maximum der\n");
    printf("Gewichte, schreibt die Ergebnisdateien nach daten/ oder daten.schnell/ (beide\n");
    printf("muessen bestehen) und den Ausgang jedes Auftrags in die Auftragsdatei; der\n");
    printf("Fortschritt geht auf die Standardausgabe. Andere Argumente als --help oder\n");
    printf("--version allein werden nicht beachtet.\n");
    printf("Beschreibung: README.md, installiert unter PRAEFIX/share/doc/gewichte/\n");
    printf("(aus dem Debian-Paket /usr/share/doc/gewichte/README.md); man schranken.\n");
}
