/*
 * Formats x through CLN's stream operator, so its size is not limited.
 */
#include "zahlen.h"

#include <cln/integer_io.h>
#include <sstream>

std::string dezimaltext(const cl_I& x)
{
    std::ostringstream s;
    s << x;
    return s.str();
}
