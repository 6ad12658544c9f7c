/*
 * Compares device and inode of descriptor and name; a failed lookup counts as different.
 */
#include "schranken.h"

#include <sys/stat.h>

int noch_dieselbe_datei(int fd, const std::string& name)
{
    struct stat offen, benannt;
    return fstat(fd, &offen) == 0 && stat(name.c_str(), &benannt) == 0 &&
           offen.st_dev == benannt.st_dev && offen.st_ino == benannt.st_ino;
}
