#include "schranken.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

int noch_dieselbe_datei(int fd, const std::string& name)
{
    struct stat offen, benannt;
    return fstat(fd, &offen) == 0 && stat(name.c_str(), &benannt) == 0 &&
           offen.st_dev == benannt.st_dev && offen.st_ino == benannt.st_ino;
}

int gesperrt_oeffnen(const std::string& name, int flags)
{
    for (;;) {
        const int fd = open(name.c_str(), flags | O_CLOEXEC, 0666);
        if (fd < 0) return -1;
        if (flock(fd, LOCK_EX) != 0) {
            const int fehler = errno;
            close(fd);
            errno = fehler;
            return -1;
        }
        if (noch_dieselbe_datei(fd, name)) return fd;
        close(fd);
    }
}
