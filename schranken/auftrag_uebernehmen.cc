#include "schranken.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

struct uebernahme {
    auftrag* a;
    std::vector<std::string>* gesperrt;
};

// The first line that is an open job line of a directory that is not locked
// out becomes the claimed line of its code, "(mache %d <code>)\n"; whatever
// followed the number is dropped. A directory that cannot take the job's
// results is locked out before its job is claimed.
static int offene_zeile_ersetzen(const std::string& zeile, std::string* ersatz, void* daten)
{
    // A signal that came while the worker waited for the lock: it takes no
    // job any more, and the job file stays as it is.
    if (abbruch_signal != 0) return 0;
    const uebernahme* u = (const uebernahme*)daten;
    auftrag* a = u->a;
    if (!auftragszeile_lesen(zeile.c_str(), a)) return 0;
    const std::string verzeichnis = auftragsarten[a->art].verzeichnis;
    if (u->gesperrt != NULL &&
        std::find(u->gesperrt->begin(), u->gesperrt->end(), verzeichnis) != u->gesperrt->end())
        return 0;
    // The name ends in "/": a file of that name is refused as not a directory.
    if (faccessat(AT_FDCWD, verzeichnis.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        const int fehler = errno;
        fflush(stdout);
        fprintf(stderr, "Ergebnisverzeichnis %s kann nicht beschrieben werden: %s\n",
                verzeichnis.c_str(), strerror(fehler));
        fprintf(stderr, "Auftrag %s %s bleibt offen, keine weiteren Auftraege fuer %s\n",
                auftragsarten[a->art].code, a->mtext.c_str(), verzeichnis.c_str());
        if (u->gesperrt != NULL) u->gesperrt->push_back(verzeichnis);
        return 0;
    }
    *ersatz = "(mache " + a->mtext + " " + auftragsarten[a->art].code + ")\n";
    return 1;
}

int auftrag_uebernehmen(const char* pfad, auftrag* a, std::vector<std::string>* gesperrt)
{
    uebernahme u = {a, gesperrt};
    return auftragsdatei_umschreiben(pfad, offene_zeile_ersetzen, &u);
}
