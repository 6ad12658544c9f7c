// The bounds worker: takes the open jobs of schranken.config.txt in the
// current directory one after the other until none is left.
#include "schranken.h"

#include <csignal>
#include <cstdio>

// Ends with status 0 and its last line only when every job ran and every
// result was written. A job file that could not be read or rewritten stops
// it at once; after a result that could not be written, or a result
// directory that cannot be written into, it goes on with the jobs for the
// other result directory, and after an outcome that could not be recorded
// with the next job. Either ends it with status 1 (the messages are on
// standard error).
int main(int argc, char** argv)
{
    // the one word --help or --version is answered without touching a job
    const int antwort = aufruf_beantworten(argc, argv, "schranken", schranken_hilfe);
    if (antwort >= 0) return antwort;
    // A file size limit makes a write fail with EFBIG, which the writers
    // report, instead of ending the process.
    signal(SIGXFSZ, SIG_IGN);
    abbruch_vorbereiten();
    // Progress reaches a log file line by line, as it does a terminal.
    setvbuf(stdout, NULL, _IOLBF, 0);
    std::vector<std::string> gesperrt;
    int schritt = 1, fehlgeschlagen = 0;
    while (schritt > 0 && abbruch_signal == 0) {
        schritt = schranken_einzeln(0, &gesperrt);
        if (schritt == 2) fehlgeschlagen = 1;
    }
    // SIGTERM, SIGINT or SIGHUP: 128 + its number, as a shell reports it.
    if (abbruch_signal != 0) {
        if (schritt != SCHRITT_ABGEBROCHEN)
            fprintf(stderr, "Abbruch durch %s\n", signalname(abbruch_signal));
        fprintf(stderr, "nicht regulaer beendet.\n");
        return 128 + abbruch_signal;
    }
    if (schritt < 0 || fehlgeschlagen || !gesperrt.empty()) {
        fprintf(stderr, "nicht regulaer beendet.\n");
        return 1;
    }
    printf("fertig! regulaer beendet.\n");
    return 0;
}
