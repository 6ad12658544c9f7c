#include "programm.h"

#include <cstdio>
#include <cstring>

// PROJEKT and PROJEKTVERSION come from the project line of CMakeLists.txt.
int aufruf_beantworten(int argc, char** argv, const char* programm, void (*hilfe)())
{
    if (argc != 2) return -1;
    if (strcmp(argv[1], "--help") == 0)
        hilfe();
    else if (strcmp(argv[1], "--version") == 0)
        printf("%s (%s) %s\n", programm, PROJEKT, PROJEKTVERSION);
    else
        return -1;
    return standardausgabe_pruefen(programm, 0);
}
