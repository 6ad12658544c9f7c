#include "zahlen.h"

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
