#include "systeme_intern.h"

#include <cmath>

// Writes the distinct prime divisors of n in ascending order into pt and
// returns their number; for n = 1 the single entry 1. Trial division: a
// factor is divided out repeatedly before the divisor grows, and the square
// root is taken afresh, so the walk ends once the cofactor is 1 or a prime,
// which is then the last entry. An int has at most nine distinct primes, so
// the list never holds more than nine entries.
int primteiler_suchen(int n, int* pt)
{
    int anzahl = 0;
    double s = sqrt((double)n);
    int p = 2;
    while (p == 2 && 2 <= s) {
        const double q = n / 2.0;
        if (q != floor(q)) {
            p = 3;
            break;
        }
        if (anzahl == 0 || pt[anzahl - 1] != 2) pt[anzahl++] = 2;
        n = (int)q;
        s = sqrt((double)n);
    }
    while (p <= s) {
        const double q = (double)n / p;
        if (q != floor(q)) {
            p += 2;
        } else {
            if (anzahl == 0 || pt[anzahl - 1] != p) pt[anzahl++] = p;
            n = (int)q;
            s = sqrt((double)n);
        }
    }
    if (anzahl == 0 || n != pt[anzahl - 1]) pt[anzahl++] = n;
    return anzahl;
}
