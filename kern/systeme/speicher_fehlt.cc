/*
 * Only prints the message to standard output; control returns to the caller.
 */
#include "systeme.h"

#include <cstdio>

void speicher_fehlt(int m, int64_t bytes)
{
    printf("Zu wenig Speicher fuer m = %d: das System braucht %lld Bytes. Programm abgebrochen\n",
           m, (long long)bytes);
}
