#include "schranken.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

// Opens a fresh temporary file beside the result file; the process id keeps
// two workers writing the same result apart.
static FILE* zwischendatei_oeffnen(const std::string& name)
{
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0666);
    if (fd < 0) return NULL;
    FILE* datei = fdopen(fd, "w");
    if (datei == NULL) close(fd);
    return datei;
}

// Flushes the file to disk and closes it; 0 when every step succeeded.
static int zwischendatei_schliessen(FILE* datei)
{
    int fehler = 0;
    if (fflush(datei) != 0) fehler = 1;
    if (fsync(fileno(datei)) != 0) fehler = 1;
    if (fclose(datei) != 0) fehler = 1;
    return fehler;
}

// One line of the vertex table: the cells separated by single tabs.
static int tabellenzeile_schreiben(FILE* datei, const cl_I* zeile, int n)
{
    for (int k = 0; k < n; k++) {
        const std::string text = dezimaltext(zeile[k]);
        if (k > 0 && fputc('\t', datei) == EOF) return 1;
        if (fputs(text.c_str(), datei) == EOF) return 1;
    }
    return fputc('\n', datei) == EOF;
}

// Every value stored is non-negative, so the unsigned and the signed number
// forms of the result files print the same decimal text; a value beyond 32
// bits is written exactly instead of being wrapped.
void ergebnis_schreiben(const char* verzeichnis, const char* ergebnisart, int m,
                        const cl_I& schrankeZ, const cl_I& schrankeN,
                        cl_I** eckenZ, cl_I** eckenN, int n, clock_t startzeit)
{
    const clock_t cpu = clock() - startzeit;
    const char* schranke = strstr(ergebnisart, "max") != NULL ? "maximum" : "minimum";

    const std::string stamm = std::string(verzeichnis) + ergebnisart + "." + std::to_string(m);
    const std::string nameZ = stamm + ".Z.txt", nameN = stamm + ".N.txt", name = stamm + ".txt";
    const std::string zusatz = ".tmp." + std::to_string((long)getpid());
    const std::string zwischenZ = nameZ + zusatz, zwischenN = nameN + zusatz,
                      zwischen = name + zusatz;

    FILE* ausgabefileZ = zwischendatei_oeffnen(zwischenZ);
    ZUSICHERUNG(ausgabefileZ != NULL);
    FILE* ausgabefileN = zwischendatei_oeffnen(zwischenN);
    if (ausgabefileN == NULL) {
        fclose(ausgabefileZ);
        remove(zwischenZ.c_str());
    }
    ZUSICHERUNG(ausgabefileN != NULL);
    FILE* ausgabefile = zwischendatei_oeffnen(zwischen);
    if (ausgabefile == NULL) {
        fclose(ausgabefileN);
        fclose(ausgabefileZ);
        remove(zwischenN.c_str());
        remove(zwischenZ.c_str());
    }
    ZUSICHERUNG(ausgabefile != NULL);

    int schreibfehler = 0;
    if (fprintf(ausgabefile, "m = %d\n%s = %s/%s\nCPU-Zeit = %0.3f\n", m, schranke,
                dezimaltext(schrankeZ).c_str(), dezimaltext(schrankeN).c_str(),
                (double)cpu / (double)CLOCKS_PER_SEC) < 0)
        schreibfehler = 1;
    for (int r = 0; r < n && schreibfehler == 0; r++) {
        if (tabellenzeile_schreiben(ausgabefileZ, eckenZ[r], n) != 0) schreibfehler = 1;
        if (tabellenzeile_schreiben(ausgabefileN, eckenN[r], n) != 0) schreibfehler = 1;
    }
    if (zwischendatei_schliessen(ausgabefile) != 0) schreibfehler = 1;
    if (zwischendatei_schliessen(ausgabefileN) != 0) schreibfehler = 1;
    if (zwischendatei_schliessen(ausgabefileZ) != 0) schreibfehler = 1;

    // Only complete files take the real names; the result files of an
    // earlier run stay as they were when anything went wrong.
    if (schreibfehler != 0) {
        remove(zwischen.c_str());
        remove(zwischenN.c_str());
        remove(zwischenZ.c_str());
    }
    ZUSICHERUNG(schreibfehler == 0);

    int umbenennfehler = 0;
    if (rename(zwischenZ.c_str(), nameZ.c_str()) != 0) umbenennfehler = 1;
    if (umbenennfehler == 0 && rename(zwischenN.c_str(), nameN.c_str()) != 0) umbenennfehler = 1;
    if (umbenennfehler == 0 && rename(zwischen.c_str(), name.c_str()) != 0) umbenennfehler = 1;
    if (umbenennfehler != 0) {
        remove(zwischen.c_str());
        remove(zwischenN.c_str());
        remove(zwischenZ.c_str());
    }
    ZUSICHERUNG(umbenennfehler == 0);
}
