// The bounds worker: takes the open jobs of schranken.config.txt in the
// current directory one after the other until none is left.
#include "schranken.h"

#include <csignal>
#include <cstdio>

// Ends with status 0 and its last line only when every job ran and every
// result was written; a job file that could not be read or rewritten stops
// it at once, a result that could not be written lets it go on with the next
// job, and either ends it with status 1 (the messages are on standard error).
int main(int, char**)
{
    // A file size limit makes a write fail with EFBIG, which the writers
    // report, instead of ending the process.
    signal(SIGXFSZ, SIG_IGN);
    int schritt, unvollstaendig = 0;
    while ((schritt = schranken_einzeln(0)) > 0)
        if (schritt == 2) unvollstaendig = 1;
    if (schritt < 0 || unvollstaendig) {
        fprintf(stderr, "nicht regulaer beendet.\n");
        return 1;
    }
    printf("fertig! regulaer beendet.\n");
    return 0;
}
