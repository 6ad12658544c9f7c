#include "schranken.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

// Flushes the directory that holds the file name to disk, so that renames and
// removals in it are kept in the order they were made. A file system that
// cannot flush a directory (EINVAL) is taken as it is. Returns 0 or errno.
int verzeichnis_sichern(const std::string& name)
{
    const size_t schnitt = name.rfind('/');
    const std::string verzeichnis = schnitt == std::string::npos ? "." : name.substr(0, schnitt + 1);
    const int fd = open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int fehler = 0;
    if (fsync(fd) != 0 && errno != EINVAL) fehler = errno;
    close(fd);
    return fehler;
}
