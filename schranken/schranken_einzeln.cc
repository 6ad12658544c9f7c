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
    const std::string dateiname = std::string(pfad) + "schranken.config.txt";

    auftrag a;
    const int uebernommen = auftrag_uebernehmen(pfad, &a, gesperrt);
    if (uebernommen <= 0) return uebernommen;
    const char* code = auftragsarten[a.art].code;

    // A signal that came after the claimed line was chosen stops the job
    // before it starts.
    int ergebnis = ERGEBNIS_ABGEBROCHEN;
    if (abbruch_signal == 0) {
        printf("%s...m=%s...\n", auftragsarten[a.art].ankuendigung, a.mtext.c_str());
        ergebnis = auftragsarten[a.art].treiber(a.m);
    }
    if (ergebnis == ERGEBNIS_NICHT_GESCHRIEBEN) {
        // Its results are not all stored: the line stays claimed, so the job
        // is neither lost nor taken as done. Jobs for other directories may
        // still run; none is claimed for this one again in this run.
        if (gesperrt != NULL) gesperrt->push_back(auftragsarten[a.art].verzeichnis);
        fflush(stdout);
        fprintf(stderr,
                "Auftrag %s %s bleibt \"(mache %s %s)\": Ergebnis nicht geschrieben, "
                "keine weiteren Auftraege fuer %s\n",
                code, a.mtext.c_str(), a.mtext.c_str(), code, auftragsarten[a.art].verzeichnis);
        return 2;
    }
    // When the job file cannot be rewritten the line stays claimed and the
    // worker stops; when the claimed line is gone, that is reported and the
    // worker goes on. A job stopped by a signal gets its open line back.
    const int eingetragen = auftrag_abschliessen(
        pfad, &a, ergebnis == ERGEBNIS_ABGEBROCHEN ? AUFTRAG_OFFEN : ergebnis == 1);
    fflush(stdout);
    if (eingetragen == 0)
        fprintf(stderr, "Auftrag %s %s nicht eingetragen: \"(mache %s %s)\" steht nicht mehr in %s\n",
                code, a.mtext.c_str(), a.mtext.c_str(), code, dateiname.c_str());
    if (eingetragen < 0) return -1;
    if (ergebnis == ERGEBNIS_ABGEBROCHEN && eingetragen == 1) {
        fprintf(stderr, "Auftrag %s %s wieder offen: Abbruch durch %s\n", code, a.mtext.c_str(),
                signalname(abbruch_signal));
        return SCHRITT_ABGEBROCHEN;
    }
    return eingetragen == 1 ? 1 : 2;
}
