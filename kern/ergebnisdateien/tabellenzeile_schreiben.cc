/*
 * Writes one row with tabs between the values and none after the last; returns 1 at the first
 * failed write.
 */
#include "ergebnisdateien.h"

int tabellenzeile_schreiben(FILE* datei, const cl_I* zeile, int n)
{
    for (int k = 0; k < n; k++) {
        const std::string text = dezimaltext(zeile[k]);
        if (k > 0 && fputc('\t', datei) == EOF) return 1;
        if (fputs(text.c_str(), datei) == EOF) return 1;
    }
    return fputc('\n', datei) == EOF;
}
