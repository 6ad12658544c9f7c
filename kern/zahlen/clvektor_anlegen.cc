#include "zahlen.h"

#include <new>

// Every entry starts as the integer 0.
cl_I* clvektor_anlegen(int64_t anzahl)
{
    if (anzahl < 0) return NULL;
    return new (std::nothrow) cl_I[anzahl ? (size_t)anzahl : 1];
}
