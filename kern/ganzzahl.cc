/*
 * Looks v up in a table built on the first call; -32768 sits at index 0.
 */
#include "kern.h"

#include <vector>

cl_I ganzzahl(koeffizient v)
{
    static const std::vector<cl_I> tafel = [] {
        std::vector<cl_I> t;
        t.reserve(65536);
        for (long w = -32768; w <= 32767; w++) t.push_back(cl_I(w));
        return t;
    }();
    return tafel[(size_t)((long)v + 32768)];
}
