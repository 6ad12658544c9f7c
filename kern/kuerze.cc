#include "kern.h"

// Reduces a/b to lowest terms with a positive denominator; zero becomes 0/1.
void kuerze(cl_I* a, cl_I* b)
{
    ZUSICHERUNG((*b) != 0);
    cl_I x = cln::abs(*a), y = cln::abs(*b);
    if (cln::zerop(*a)) {
        *a = 0;
        *b = 1;
        return;
    }
    if (x != 1 && y != 1) {
        while (!cln::zerop(y)) {
            cl_I t = y;
            y = x - cln::floor1(x, y) * y;
            x = t;
        }
        *a = cln::exquo(*a, x);
        *b = cln::exquo(*b, x);
    }
    if (cln::minusp(*b)) {
        *a = -*a;
        *b = -*b;
    }
}
