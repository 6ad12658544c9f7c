// The numbers of the core: matrix shapes, the 16-bit coefficients of the
// generated systems, the storage of coefficient and cl_I matrices, exact
// fractions and the decimal text of a cl_I.
#ifndef ZAHLEN_H
#define ZAHLEN_H

#include <cln/integer.h>
#include <cstdint>
#include <string>

#include "programm/programm.h"  // ZUSICHERUNG, used throughout the core

using cln::cl_I;

#if defined(__SANITIZE_ADDRESS__)
// CLN takes a small block at start-up that it never gives back; in a build with
// AddressSanitizer the leak check would report it at the exit of every program
// linked with CLN. These hooks of the sanitizer runtime exclude allocations
// made inside libcln from the report and keep the list of excluded ones quiet;
// every program and test includes this header (through kern.h or a module
// header), so each executable has them.
extern "C" inline __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libcln.so\n";
}
extern "C" inline __attribute__((used)) const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

// Size of a matrix.
struct dimension {
    int32_t zeilen;
    int32_t spalten;
};

// Coefficients of the generated systems, right sides and objectives.
typedef int16_t koeffizient;

// The largest m whose systems fit the 16-bit coefficients and right sides.
const int GROESSTES_M = 32767;

// A koeffizientenmatrix is koeffizient**: zeilen row pointers into one block of
// zeilen * spalten entries; a bruchmatrix is a pair of cl_I** of the same layout.

// ---------------------------------------------------------------------------
// Storage. Sizes are computed in 64 bits; every function returns NULL when the
// memory cannot be had, and the caller asserts on the result.
// A koeffizientenmatrix with every entry 0.
koeffizient** koeffizientenmatrix_anlegen(dimension d);
void koeffizientenmatrix_freigeben(koeffizient** M);
// A matrix of cl_I (one half of a bruchmatrix) with every entry 0.
cl_I** clmatrix_anlegen(dimension d);
void clmatrix_freigeben(cl_I** M);
// A vector of cl_I (one half of a bruchvektor) with every entry 0.
cl_I* clvektor_anlegen(int64_t anzahl);
void clvektor_freigeben(cl_I* v);

// Exact decimal text of a cl_I (for values that may exceed 32 bits).
std::string dezimaltext(const cl_I& x);

// ---------------------------------------------------------------------------
// Fractions.
int min(int a, int b);  // the smaller of a and b
// Reduces a/b in place to lowest terms with b > 0, zero as 0/1; b != 0 (asserted).
void kuerze(cl_I* a, cl_I* b);
// The greatest common divisor of a and b, positive; b != 0 (asserted).
cl_I ggT(cl_I a, cl_I b);

#endif
