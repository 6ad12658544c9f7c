#include "schranken.h"

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

int auftragsdatei_umschreiben(const char* pfad,
                              int (*ersetzen)(const char* zeile, char* ersatz,
                                              size_t platz, void* daten),
                              void* daten)
{
    const std::string dateiname = std::string(pfad) + "schranken.config.txt";
    const std::string zwischenname = dateiname + ".tmp";
    const std::string sperrname = dateiname + ".lock";

    // The lock serialises every rewrite of this job file, so two workers never
    // share the temporary copy and each sees the other's claims.
    const int sperre = open(sperrname.c_str(), O_RDWR | O_CREAT, 0666);
    if (sperre < 0) return -1;
    int ergebnis = -1;
    if (flock(sperre, LOCK_EX) == 0) {
        FILE* auftraege = fopen(dateiname.c_str(), "r");
        if (auftraege != NULL) {
            FILE* kopie = fopen(zwischenname.c_str(), "w");
            if (kopie != NULL) {
                int fehler = 0, ersetzt = 0;
                char zeile[1001];
                char ersatz[2 * AUFTRAG_TEXTLAENGE + 64];
                while (fgets(zeile, 1000, auftraege) != NULL) {
                    const char* text = zeile;
                    if (!ersetzt && ersetzen(zeile, ersatz, sizeof ersatz, daten)) {
                        ersetzt = 1;
                        text = ersatz;
                    }
                    if (fputs(text, kopie) == EOF) {
                        fehler = 1;
                        break;
                    }
                }
                if (ferror(auftraege)) fehler = 1;
                if (fflush(kopie) != 0 || fsync(fileno(kopie)) != 0) fehler = 1;
                if (fclose(kopie) != 0) fehler = 1;
                if (fehler) {
                    remove(zwischenname.c_str());
                } else if (!ersetzt) {
                    remove(zwischenname.c_str());
                    ergebnis = 0;
                } else if (rename(zwischenname.c_str(), dateiname.c_str()) == 0) {
                    ergebnis = 1;
                } else {
                    remove(zwischenname.c_str());
                }
            }
            fclose(auftraege);
        }
        flock(sperre, LOCK_UN);
    }
    close(sperre);
    return ergebnis;
}
