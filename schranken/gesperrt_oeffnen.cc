/*
 * Opens a file and waits for its exclusive lock, starting over until the locked file is the one
 * under that name.
 */
#include "schranken.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

int gesperrt_oeffnen(const std::string& name, int flags)
{
    for (;;) {
        const int fd = open(name.c_str(), flags | O_CLOEXEC, 0666);
        if (fd < 0) return -1;
        if (flock(fd, LOCK_EX) != 0) {
            // close() may overwrite errno, which callers report.
            const int fehler = errno;
            close(fd);
            errno = fehler;
            return -1;
        }
        if (noch_dieselbe_datei(fd, name)) return fd;
        close(fd);
    }
}
