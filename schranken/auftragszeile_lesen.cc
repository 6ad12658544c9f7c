#include "schranken.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

// An open job line: a job code at the very start, any run of white space
// (also none), then a decimal integer with an optional sign; the rest of the
// line is ignored. The codes are tried in table order; no code's line is
// another code's (what follows a code must be white space, a sign or a digit).
// The number is taken whole: one beyond the int range is kept as its exact
// text and handed on as INT_MAX or INT_MIN, which every driver refuses.
int auftragszeile_lesen(const char* zeile, auftrag* a)
{
    for (int art = 0; art < auftragsarten_anzahl; art++) {
        const char* code = auftragsarten[art].code;
        const size_t laenge = strlen(code);
        if (strncmp(zeile, code, laenge) != 0) continue;

        const char* p = zeile + laenge;
        while (isspace((unsigned char)*p)) p++;
        int negativ = 0;
        if (*p == '+' || *p == '-') {
            negativ = (*p == '-');
            p++;
        }
        if (!isdigit((unsigned char)*p)) continue;
        while (*p == '0' && isdigit((unsigned char)p[1])) p++;
        const char* ziffern = p;
        while (isdigit((unsigned char)*p)) p++;
        const size_t anzahl = (size_t)(p - ziffern);

        long long wert = 0;
        int im_bereich = anzahl <= 10;
        if (im_bereich) {
            for (size_t k = 0; k < anzahl; k++) wert = wert * 10 + (ziffern[k] - '0');
            if (negativ) wert = -wert;
            im_bereich = wert >= INT_MIN && wert <= INT_MAX;
        }

        a->art = art;
        if (im_bereich) {
            a->m = (int)wert;
            a->mtext = std::to_string(a->m);
        } else {
            a->m = negativ ? INT_MIN : INT_MAX;
            a->mtext = std::string(negativ ? "-" : "") + std::string(ziffern, anzahl);
        }
        return 1;
    }
    return 0;
}
