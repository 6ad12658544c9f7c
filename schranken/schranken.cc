// The bounds worker: takes the open jobs of schranken.config.txt in the
// current directory one after the other until none is left.
#include "schranken.h"

#include <cstdio>

int main(int, char**)
{
    while (schranken_einzeln(0) == 1) {
    }
    printf("fertig! regulaer beendet.\n");
    return 0;
}
