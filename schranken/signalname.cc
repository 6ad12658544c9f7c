/*
 * Gives static text for a signal number; unlisted numbers yield "Signal", never NULL.
 */
#include "schranken.h"

#include <csignal>

const char* signalname(int nummer)
{
    switch (nummer) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    }
    return "Signal";
}
