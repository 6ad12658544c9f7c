// The walk of a range report over its m.
#include "bericht.h"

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
