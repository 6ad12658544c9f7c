/*
 * Compares against both VE kinds by name, so it does not depend on the enum order.
 */
#include "ergebnisdateien.h"

int ergebnisart_vollstaendig(ergebnisart art)
{
    return art == VE_MIN || art == VE_MAX;
}
