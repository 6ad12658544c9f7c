// The frame of the reports: the banner box and the walk over a range of m.
#include <cstring>
#include <string>

#include "bericht.h"

void kasten_drucken(std::initializer_list<const char*> zeilen)
{
    size_t breite = 0;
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

int bereich_durchlaufen(std::initializer_list<const char*> kasten, const char* kopf, int von,
                        int bis, const std::function<void(int m)>& je_m, sechser sechs)
{
    if (kasten.size() > 0) kasten_drucken(kasten);
    printf("%s", kopf);
    for (int64_t lauf = von; lauf <= bis; lauf++) {
        const int m = (int)lauf;
        if (m % 6 == 0 && sechs == SECHSER_AUSLASSEN) continue;
        je_m(m);
    }
    return 0;
}
