#include "schranken.h"

#include <csignal>

volatile sig_atomic_t abbruch_signal = 0;

// Only the first signal counts; the handler does nothing but note it.
static void abbruch_merken(int nummer)
{
    if (abbruch_signal == 0) abbruch_signal = nummer;
}

// SA_RESTART: a signal that comes while the worker waits for the lock or
// writes a file does not make that call fail; it takes effect afterwards. A
// signal that the worker was started with ignored (nohup, a job started in
// the background by a shell without job control) stays ignored.
void abbruch_vorbereiten(void)
{
    struct sigaction aktion = {};
    aktion.sa_handler = abbruch_merken;
    aktion.sa_flags = SA_RESTART;
    sigfillset(&aktion.sa_mask);
    for (int nummer : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction vorher;
        if (sigaction(nummer, NULL, &vorher) == 0 && vorher.sa_handler == SIG_IGN) continue;
        sigaction(nummer, &aktion, NULL);
    }
}
