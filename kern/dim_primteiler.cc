#include "kern.h"

#include <cmath>

// Number of entries primteiler writes for n: the distinct prime divisors of n,
// and 1 for n = 1. Walks the same trial division as primteiler.
int dim_primteiler(int n)
{
    int anzahl = 0;
    int letzter = 0;
    double s = sqrt((double)n);
    int p = 2;
    while (p == 2 && 2 <= s) {
        const double q = n / 2.0;
        if (q != floor(q)) {
            p = 3;
            break;
        }
        if (anzahl == 0 || letzter != 2) {
            anzahl++;
            letzter = 2;
        }
        n = (int)q;
        s = sqrt((double)n);
    }
    while (p <= s) {
        const double q = (double)n / p;
        if (q != floor(q)) {
            p += 2;
        } else {
            if (anzahl == 0 || letzter != p) {
                anzahl++;
                letzter = p;
            }
            n = (int)q;
            s = sqrt((double)n);
        }
    }
    if (anzahl == 0 || n != letzter) anzahl++;
    return anzahl;
}
