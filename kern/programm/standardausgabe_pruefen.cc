#include "programm.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

// A failed write leaves the error flag of stdout set; a write still held in
// the buffer fails at the final flush.
int standardausgabe_pruefen(const char* programm, int status)
{
    errno = 0;
    const int geleert = fflush(stdout) == 0;
    if (!geleert || ferror(stdout)) {
        if (errno != 0)
            fprintf(stderr, "%s: Standardausgabe nicht geschrieben: %s\n", programm,
                    strerror(errno));
        else
            fprintf(stderr, "%s: Standardausgabe nicht geschrieben\n", programm);
        return 1;
    }
    return status;
}
