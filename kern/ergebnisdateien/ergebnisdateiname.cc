/*
 * Builds a result file's path by plain concatenation; verzeichnis is put in front unchanged, so
 * "out/" needs its slash.
 */
#include "ergebnisdateien_intern.h"

std::string ergebnisdateiname(const std::string& verzeichnis, ergebnisart art, int m,
                              dateiteil teil)
{
    const char* endung =
        teil == ZAEHLERTABELLE ? ".Z.txt" : teil == NENNERTABELLE ? ".N.txt" : ".txt";
    return verzeichnis + ergebnisart_stamm(art) + "." + std::to_string(m) + endung;
}
