/*
 * Recognises the names that zwischendateiname makes from a result file's name, such as
 * "e.min.10.Z.txt.tmp.123", by walking p through the parts from left to right.
 */
#include "ergebnisdateien_intern.h"

#include <cctype>
#include <cstring>

// "e.min", "e.max", "ve.min" or "ve.max", ".<m>", ".Z" or ".N" or nothing,
// ".txt", ".tmp.<pid>".
int ist_zwischendatei(const char* name)
{
    const char* p = NULL;
    for (int art = E_MIN; art <= VE_MAX; art++) {
        const char* stamm = ergebnisart_stamm((ergebnisart)art);
        // The index is read only once the stem has matched, so it lies at most on the terminator.
        if (strncmp(name, stamm, strlen(stamm)) == 0 && name[strlen(stamm)] == '.')
            p = name + strlen(stamm) + 1;
    }
    if (p == NULL || !isdigit((unsigned char)*p)) return 0;
    while (isdigit((unsigned char)*p)) p++;
    if (strncmp(p, ".Z", 2) == 0 || strncmp(p, ".N", 2) == 0) p += 2;
    if (strncmp(p, ".txt.tmp.", 9) != 0) return 0;
    p += 9;
    if (!isdigit((unsigned char)*p)) return 0;
    while (isdigit((unsigned char)*p)) p++;
    return *p == '\0';
}
