#include "ergebnisdateien.h"

// Every value stored is non-negative, so the unsigned and the signed number
// forms print the same decimal text; a value beyond 32 bits is written
// exactly instead of being wrapped.
int zusammenfassung_schreiben(FILE* datei, ergebnisart art, int m, const cl_I& Z,
                              const cl_I& N, double sekunden)
{
    return fprintf(datei, "m = %d\n%s = %s/%s\nCPU-Zeit = %0.3f\n", m,
                   ergebnisart_minimum(art) ? "minimum" : "maximum", dezimaltext(Z).c_str(),
                   dezimaltext(N).c_str(), sekunden) < 0;
}
