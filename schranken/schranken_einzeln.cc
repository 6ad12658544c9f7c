#include "schranken.h"

#include <cstdio>

// The job codes, in the order in which a line is tested. One row per code:
// the code, the announcement (printed with "...m=%d...\n" after it), the
// driver and the directory of its result files.
const auftragsart auftragsarten[] = {
    {"e", "Schranken fuer egalitaere Gewichte suchen", schranken_egalitaer, "daten/"},
    {"ve", "Schranken fuer vollstaendig egalitaere Gewichte suchen", schranken_vollstaendig_egalitaer, "daten/"},
    {"ee", "Schranken fuer egalitaere Gewichte einfach suchen", schranken_egalitaer_einfach, "daten/"},
    {"eve", "Schranken fuer vollstaendig egalitaere Gewichte einfach suchen", schranken_vollstaendig_egalitaer_einfach, "daten/"},
    {"se", "Schranken fuer egalitaere Gewichte schnell suchen", schranken_egalitaer_schnell, "daten.schnell/"},
    {"sve", "Schranken fuer vollstaendig egalitaere Gewichte schnell suchen", schranken_vollstaendig_egalitaer_schnell, "daten.schnell/"},
    {"ge", "Schranken fuer egalitaere Gewichte sicher suchen", schranken_egalitaer_sicher, "daten.schnell/"},
    {"gve", "Schranken fuer vollstaendig egalitaere Gewichte sicher suchen", schranken_vollstaendig_egalitaer_sicher, "daten.schnell/"},
    {"f-e", "Minimum fuer egalitaere Gewichte flott suchen", schranken_egalitaer_flott_min, "daten.schnell/"},
    {"f+e", "Maximum fuer egalitaere Gewichte flott suchen", schranken_egalitaer_flott_max, "daten.schnell/"},
    {"f-ve", "Minimum fuer vollstaendig egalitaere Gewichte flott suchen", schranken_vollstaendig_egalitaer_flott_min, "daten.schnell/"},
    {"f+ve", "Maximum fuer vollstaendig egalitaere Gewichte flott suchen", schranken_vollstaendig_egalitaer_flott_max, "daten.schnell/"},
};
const int auftragsarten_anzahl = (int)(sizeof auftragsarten / sizeof auftragsarten[0]);

int schranken_einzeln(int pfadmodus, std::vector<std::string>* gesperrt)
{
    const char* pfad = pfadmodus == 1 ? "../" : "";

    auftrag a;
    const int uebernommen = auftrag_uebernehmen(pfad, &a, gesperrt);
    if (uebernommen <= 0) return uebernommen;

    printf("%s...m=%s...\n", auftragsarten[a.art].ankuendigung, a.mtext.c_str());
    const int ergebnis = auftragsarten[a.art].treiber(a.m);
    if (ergebnis == ERGEBNIS_NICHT_GESCHRIEBEN) {
        // Its results are not all stored: the line stays claimed, so the job
        // is neither lost nor taken as done. Jobs for other directories may
        // still run; none is claimed for this one again in this run.
        if (gesperrt != NULL) gesperrt->push_back(auftragsarten[a.art].verzeichnis);
        fflush(stdout);
        fprintf(stderr,
                "Auftrag %s %s bleibt \"(mache %s %s)\": Ergebnis nicht geschrieben, "
                "keine weiteren Auftraege fuer %s\n",
                auftragsarten[a.art].code, a.mtext.c_str(), a.mtext.c_str(),
                auftragsarten[a.art].code, auftragsarten[a.art].verzeichnis);
        return 2;
    }
    // When the outcome cannot be recorded the line stays claimed and the
    // worker stops.
    if (auftrag_abschliessen(pfad, &a, ergebnis == 1) < 0) return -1;
    return 1;
}
