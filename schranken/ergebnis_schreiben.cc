#include "schranken.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Temporary files are named after their result file (zwischendateiname); the
// writer holds an exclusive flock on each until it is renamed, so a temporary
// file that can be locked by anyone else belongs to a writer that is gone.

// Removes the temporary files of writers that no longer run. A file is
// removed only while it is locked here and still is the file of that name.
static void tote_zwischendateien_entfernen(const std::string& verzeichnis)
{
    DIR* d = opendir(verzeichnis.empty() ? "." : verzeichnis.c_str());
    if (d == NULL) return;
    while (const dirent* e = readdir(d)) {
        if (!ist_zwischendatei(e->d_name)) continue;
        const std::string name = verzeichnis + e->d_name;
        const int fd = open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && noch_dieselbe_datei(fd, name))
            unlink(name.c_str());
        close(fd);
    }
    closedir(d);
}

// Opens a fresh temporary file and locks it; a file that a cleaner removed
// between the opening and the lock is opened anew. NULL with errno set when
// it cannot be created.
static FILE* zwischendatei_oeffnen(const std::string& name)
{
    const int fd = gesperrt_oeffnen(name, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (fd < 0) return NULL;
    FILE* datei = fdopen(fd, "w");
    if (datei == NULL) close(fd);
    return datei;
}

static void meldung(const std::string& name, const char* was, int fehler)
{
    fflush(stdout);
    fprintf(stderr, "Ergebnisdatei %s %s: %s\n", name.c_str(), was, strerror(fehler));
}

// The three files are written and flushed under temporary names; then the old
// summary and the old denominator table are removed, the two tables take
// their names and the summary comes last, with the directory flushed in
// between. At every moment the files under the real names are the old triple
// whole, the new triple whole, or a triple without its summary whose tables
// are both old, both new or not both there: no report reads it as a result, and the
// reports that read only the tables never see an old table beside a new one.
int ergebnis_schreiben(const char* verzeichnis, ergebnisart art, int m,
                       const cl_I& schrankeZ, const cl_I& schrankeN,
                       cl_I** eckenZ, cl_I** eckenN, int n, clock_t startzeit)
{
    const clock_t cpu = prozessorzeit() - startzeit;

    tote_zwischendateien_entfernen(verzeichnis);

    // Numerator table, denominator table, summary: the order of the renames.
    const std::string namen[3] = {ergebnisdateiname(verzeichnis, art, m, ZAEHLERTABELLE),
                                  ergebnisdateiname(verzeichnis, art, m, NENNERTABELLE),
                                  ergebnisdateiname(verzeichnis, art, m, ZUSAMMENFASSUNG)};
    std::string zwischen[3];
    for (int k = 0; k < 3; k++) zwischen[k] = zwischendateiname(namen[k], (long)getpid());
    FILE* dateien[3] = {NULL, NULL, NULL};

    // On failure: the message, and every temporary file that is still there
    // is removed; what stands under the real names stays as it is.
    auto abbrechen = [&](int k, const char* was, int fehler) {
        meldung(namen[k], was, fehler);
        for (int j = 0; j < 3; j++) {
            if (dateien[j] == NULL) continue;
            unlink(zwischen[j].c_str());
            fclose(dateien[j]);
        }
        return 0;
    };

    for (int k = 0; k < 3; k++) {
        dateien[k] = zwischendatei_oeffnen(zwischen[k]);
        if (dateien[k] == NULL) return abbrechen(k, "kann nicht angelegt werden", errno);
    }
    FILE* ausgabefileZ = dateien[0];
    FILE* ausgabefileN = dateien[1];
    FILE* ausgabefile = dateien[2];

    errno = 0;
    if (zusammenfassung_schreiben(ausgabefile, art, m, schrankeZ, schrankeN,
                                  (double)cpu / (double)CLOCKS_PER_SEC) != 0)
        return abbrechen(2, "kann nicht geschrieben werden", errno);
    for (int r = 0; r < n; r++) {
        if (tabellenzeile_schreiben(ausgabefileZ, eckenZ[r], n) != 0)
            return abbrechen(0, "kann nicht geschrieben werden", errno);
        if (tabellenzeile_schreiben(ausgabefileN, eckenN[r], n) != 0)
            return abbrechen(1, "kann nicht geschrieben werden", errno);
    }
    for (int k = 0; k < 3; k++)
        if (fflush(dateien[k]) != 0 || fsync(fileno(dateien[k])) != 0)
            return abbrechen(k, "kann nicht geschrieben werden", errno);

    int fehler = 0;
    for (int k : {2, 1})
        if (unlink(namen[k].c_str()) != 0 && errno != ENOENT)
            return abbrechen(k, "kann nicht ersetzt werden", errno);
    if ((fehler = verzeichnis_sichern(namen[2])) != 0)
        return abbrechen(2, "kann nicht ersetzt werden", fehler);
    for (int k = 0; k < 3; k++) {
        if (k == 2 && (fehler = verzeichnis_sichern(namen[k])) != 0)
            return abbrechen(k, "kann nicht ersetzt werden", fehler);
        if (rename(zwischen[k].c_str(), namen[k].c_str()) != 0)
            return abbrechen(k, "kann nicht ersetzt werden", errno);
        fclose(dateien[k]);
        dateien[k] = NULL;
    }
    if ((fehler = verzeichnis_sichern(namen[2])) != 0)
        return abbrechen(2, "kann nicht ersetzt werden", fehler);
    return 1;
}
