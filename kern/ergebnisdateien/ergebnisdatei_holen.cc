#include "ergebnisdateien_intern.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// What a name stands for when it is no regular file.
static const char* dateityp(mode_t modus)
{
    if (S_ISDIR(modus)) return "ein Verzeichnis";
    if (S_ISFIFO(modus)) return "eine FIFO";
    if (S_ISSOCK(modus)) return "ein Socket";
    if (S_ISCHR(modus) || S_ISBLK(modus)) return "ein Geraet";
    return "keine Datei";
}

// The file is opened without blocking, so that a FIFO in its place does not
// wait for a writer, and its type is checked before anything is read; a name
// that cannot be opened is named by its type when it is no regular file (a
// socket, which cannot be opened at all).
lesestand ergebnisdatei_holen(const std::string& name, std::string* inhalt, lesefehler* f)
{
    inhalt->clear();
    *f = lesefehler();
    f->datei = name;
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int fehler = errno;
        if (fehler == ENOENT) return FEHLT;
        struct stat st;
        if (stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            f->text = std::string("keine regulaere Datei, sondern ") + dateityp(st.st_mode);
        else
            f->text = strerror(fehler);
        return FEHLERHAFT;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        f->text = strerror(errno);
        close(fd);
        return FEHLERHAFT;
    }
    if (!S_ISREG(st.st_mode)) {
        f->text = std::string("keine regulaere Datei, sondern ") + dateityp(st.st_mode);
        close(fd);
        return FEHLERHAFT;
    }
    char puffer[65536];
    for (;;) {
        const ssize_t gelesen = read(fd, puffer, sizeof puffer);
        if (gelesen == 0) break;
        if (gelesen < 0) {
            if (errno == EINTR) continue;
            f->text = strerror(errno);
            close(fd);
            inhalt->clear();
            return FEHLERHAFT;
        }
        inhalt->append(puffer, (size_t)gelesen);
    }
    close(fd);
    return GELESEN;
}
