// The banner box of the reports.
#include <cstring>
#include <string>

#include "bericht.h"

void kasten_drucken(std::initializer_list<const char*> zeilen)
{
    size_t breite = 0;
    // Each text overwrites breite, so the last one sets the border and the texts need equal length
    // in bytes; NULL entries are skipped here and drawn as dividers below.
    for (const char* zeile : zeilen)
        if (zeile != NULL) breite = strlen(zeile);
    const std::string rand = "+" + std::string(breite, '-') + "+\n";
    printf("%s", rand.c_str());
    for (const char* zeile : zeilen) {
        if (zeile == NULL)
            printf("%s", rand.c_str());
        else
            printf("|%s|\n", zeile);
    }
    printf("%s", rand.c_str());
}
