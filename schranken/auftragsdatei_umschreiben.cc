#include "schranken.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

static void meldung(const std::string& name, const char* was, const std::string& datei,
                    const char* grund)
{
    fflush(stdout);
    if (datei == name)
        fprintf(stderr, "Auftragsdatei %s %s: %s\n", name.c_str(), was, grund);
    else
        fprintf(stderr, "Auftragsdatei %s %s: %s: %s\n", name.c_str(), was, datei.c_str(), grund);
}

static void meldung(const std::string& name, const char* was, const std::string& datei, int fehler)
{
    meldung(name, was, datei, strerror(fehler));
}

// A job file that is not a regular file is not read: a FIFO would block the
// worker, a device or a socket is no list of jobs. Returns 1 when st is one.
static int keine_datei_melden(const std::string& dateiname, const struct stat& st)
{
    if (S_ISREG(st.st_mode)) return 0;
    meldung(dateiname, "kann nicht gelesen werden", dateiname,
            S_ISDIR(st.st_mode) ? strerror(EISDIR) : "keine regulaere Datei");
    return 1;
}

// Copies the job file into the open copy line by line; getline takes a line
// of any length with every byte it holds, and each line is written back with
// exactly those bytes unless it is the one replaced. Returns 0, or errno of
// the failed read (lesefehler set) or write.
static int zeilen_kopieren(FILE* auftraege, FILE* kopie,
                           int (*ersetzen)(const std::string&, std::string*, void*),
                           void* daten, int* ersetzt, int* lesefehler)
{
    char* zeile = NULL;
    size_t platz = 0;
    ssize_t laenge;
    int fehler = 0;
    std::string ersatz;
    errno = 0;
    while ((laenge = getline(&zeile, &platz, auftraege)) >= 0) {
        const char* text = zeile;
        size_t anzahl = (size_t)laenge;
        if (!*ersetzt && ersetzen(std::string(zeile, anzahl), &ersatz, daten)) {
            *ersetzt = 1;
            text = ersatz.data();
            anzahl = ersatz.size();
        }
        if (fwrite(text, 1, anzahl, kopie) != anzahl) {
            fehler = errno;
            break;
        }
    }
    if (fehler == 0 && ferror(auftraege)) {
        fehler = errno != 0 ? errno : EIO;
        *lesefehler = 1;
    }
    free(zeile);
    return fehler;
}

// Opens the job file for reading, without waiting for a writer in case it
// became a FIFO, and fills *st. A regular file is locked as well, after the
// lock file (always in this order, so two workers never wait for each
// other): a worker whose lock file was removed or replaced while it held it
// still keeps every other worker out, since the job file is replaced only by
// a worker that holds its lock, up to the rename, and a worker that waited
// for a file since replaced opens the new one. (Where a read-only file cannot
// be locked, as on NFS, the lock file alone serialises.) -1 with errno set
// when it cannot be opened.
static int auftragsdatei_oeffnen(const std::string& ziel, struct stat* st)
{
    for (;;) {
        const int fd = open(ziel.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return -1;
        if (fstat(fd, st) != 0) {
            const int fehler = errno;
            close(fd);
            errno = fehler;
            return -1;
        }
        if (!S_ISREG(st->st_mode)) return fd;
        if (flock(fd, LOCK_EX) != 0 || noch_dieselbe_datei(fd, ziel)) return fd;
        close(fd);
    }
}

int auftragsdatei_umschreiben(const char* pfad,
                              int (*ersetzen)(const std::string& zeile, std::string* ersatz,
                                              void* daten),
                              void* daten)
{
    const std::string dateiname = std::string(pfad) + "schranken.config.txt";

    // A job file that is a symbolic link is rewritten where it leads, so the
    // link stays and the jobs are marked in the file it names.
    std::string ziel = dateiname;
    struct stat verweis;
    if (lstat(dateiname.c_str(), &verweis) == 0 && S_ISLNK(verweis.st_mode)) {
        char* aufgeloest = realpath(dateiname.c_str(), NULL);
        if (aufgeloest == NULL) {
            meldung(dateiname, "kann nicht gelesen werden", dateiname, errno);
            return -1;
        }
        ziel = aufgeloest;
        free(aufgeloest);
    }
    const std::string zwischenname = zwischendateiname(ziel, (long)getpid());
    const std::string sperrname = ziel + ".lock";

    struct stat art;
    if (stat(ziel.c_str(), &art) == 0 && keine_datei_melden(dateiname, art)) return -1;

    // The lock serialises every rewrite of this job file, so each worker sees
    // the others' claims; it is taken on the lock file under its name even
    // when that was removed or replaced while this worker waited.
    const int sperre = gesperrt_oeffnen(sperrname, O_RDWR | O_CREAT);
    if (sperre < 0) {
        meldung(dateiname, "kann nicht gesperrt werden", sperrname, errno);
        return -1;
    }

    int ergebnis = -1;
    const int lesen = auftragsdatei_oeffnen(ziel, &art);
    FILE* auftraege = lesen < 0 ? NULL : fdopen(lesen, "r");
    if (auftraege == NULL) {
        meldung(dateiname, "kann nicht gelesen werden", dateiname, errno);
        if (lesen >= 0) close(lesen);
    } else if (!keine_datei_melden(dateiname, art)) {
        const int fd = open(zwischenname.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                            0600);
        FILE* kopie = fd < 0 ? NULL : fdopen(fd, "w");
        if (kopie == NULL) {
            meldung(dateiname, "kann nicht umgeschrieben werden", zwischenname, errno);
            if (fd >= 0) close(fd);
        } else {
            int ersetzt = 0, lesefehler = 0;
            int fehler = zeilen_kopieren(auftraege, kopie, ersetzen, daten, &ersetzt, &lesefehler);
            // Only a copy that replaces the file needs its properties and the
            // disk; one that is thrown away needs only to be written. The copy
            // takes the owner where that is allowed (the group alone
            // otherwise), then the mode, which a change of owner may clear.
            if (fehler == 0 && ersetzt) {
                if (fchown(fd, art.st_uid, art.st_gid) != 0 &&
                    fchown(fd, (uid_t)-1, art.st_gid) != 0) {
                    // Neither is allowed: the copy keeps the worker's own.
                }
                if (fchmod(fd, art.st_mode & 07777) != 0) fehler = errno;
            }
            if (fehler == 0 && (fflush(kopie) != 0 || (ersetzt && fsync(fd) != 0))) fehler = errno;
            if (fclose(kopie) != 0 && fehler == 0) fehler = errno;
            if (fehler != 0) {
                unlink(zwischenname.c_str());
                if (lesefehler)
                    meldung(dateiname, "kann nicht gelesen werden", dateiname, fehler);
                else
                    meldung(dateiname, "kann nicht umgeschrieben werden", zwischenname, fehler);
            } else if (!ersetzt) {
                unlink(zwischenname.c_str());
                ergebnis = 0;
            } else if (rename(zwischenname.c_str(), ziel.c_str()) != 0) {
                meldung(dateiname, "kann nicht umgeschrieben werden", zwischenname, errno);
                unlink(zwischenname.c_str());
            } else {
                // The new file is in place; flushing its directory only makes
                // the rename last through a crash of the machine.
                verzeichnis_sichern(ziel);
                ergebnis = 1;
            }
        }
    }
    if (auftraege != NULL) fclose(auftraege);
    flock(sperre, LOCK_UN);
    close(sperre);
    return ergebnis;
}
