#include "simplex_intern.h"

// kuerze for machine integers: reduces a/b to lowest terms with a positive
// denominator, zero becomes 0/1. The denominator must not be 0 (the stand-in
// of an overflow is 1).
void kuerze(maschinenzahl* a, maschinenzahl* b)
{
    ZUSICHERUNG(b->w != 0);
    if (a->w == 0) {
        *b = 1;
        return;
    }
    if (a->w != 1 && a->w != -1 && b->w != 1 && b->w != -1) {
        const int64_t teiler = std::gcd(a->w, b->w);
        if (teiler != 1) {
            a->w /= teiler;
            b->w /= teiler;
        }
    }
    if (b->w < 0) {
        a->w = -a->w;
        b->w = -b->w;
    }
}
