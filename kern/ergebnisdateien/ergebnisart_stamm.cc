/*
 * Maps a kind to its file name stem; the table order must follow the enum values 0 to 3.
 */
#include "ergebnisdateien_intern.h"

const char* ergebnisart_stamm(ergebnisart art)
{
    static const char* const stamm[4] = {"e.min", "e.max", "ve.min", "ve.max"};
    return stamm[art];
}
