#include "programm.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

int argument_lesen(const char* wort, int* zahl)
{
    // strtol leaves errno alone on success, so an old ERANGE would refuse a valid number.
    errno = 0;
    const long wert = strtol(wort, NULL, 10);
    if (errno == ERANGE || wert < INT_MIN || wert > INT_MAX) return 0;
    *zahl = (int)wert;
    return 1;
}
