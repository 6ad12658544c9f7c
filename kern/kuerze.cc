#include "simplex_intern.h"

// Reduces a/b to lowest terms with a positive denominator; zero becomes 0/1.
// The greatest common divisor is CLN's (the same value Euclid's algorithm
// gives, found much faster on large numbers); it is skipped when either part
// is +-1, the common case for the entries of the generated systems.
void kuerze(cl_I* a, cl_I* b)
{
    ZUSICHERUNG((*b) != 0);
    if (cln::zerop(*a)) {
        *a = 0;
        *b = 1;
        return;
    }
    if (cln::abs(*a) != 1 && cln::abs(*b) != 1) {
        const cl_I teiler = cln::gcd(*a, *b);
        if (teiler != 1) {
            *a = cln::exquo(*a, teiler);
            *b = cln::exquo(*b, teiler);
        }
    }
    if (cln::minusp(*b)) {
        *a = -*a;
        *b = -*b;
    }
}

// The same for machine integers; the denominator must not be 0 either (the
// stand-in of an overflow is 1).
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
