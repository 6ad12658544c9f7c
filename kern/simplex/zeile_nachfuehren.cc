#include "simplex_intern.h"

namespace {

// Integers below 2^51 in magnitude, and sums and products of them that stay
// below it, are exact in double. Adding 1.5 * 2^52 to such a double rounds it
// to the nearest integer and leaves that integer in the low bits.
constexpr double doppelgrenze = 2251799813685248.0;  // 2^51
constexpr double zauber = 6755399441055744.0;        // 1.5 * 2^52
constexpr uint64_t zauberbits = 0x4338000000000000;  // its bits
inline double als_double(int64_t x)
{
    return __builtin_bit_cast(double, (uint64_t)x + zauberbits) - zauber;
}
inline int64_t als_ganzzahl(double x)
{
    return (int64_t)(__builtin_bit_cast(uint64_t, x + zauber) - zauberbits);
}

}  // namespace

// When |f| sx + |g| sy stays below 2^51 (and the machine range), so does
// every term t = f x[k] - g y[k]: it is exact in double, and so is t / D after
// rounding t * (1 / D) to the nearest integer, whose error is below 1/2 for
// |D| >= 2 (|t / D| < 2^50) and 0 for |D| = 1 (for |D| >= 2^51 every t is 0).
// Else each entry is computed in integers and tested.
// The loop over a row runs in a second build for processors with AVX2 where
// there are such, chosen when the program starts; both give the same values.
#if defined(__x86_64__) && defined(__ELF__)
__attribute__((target_clones("avx2", "default")))
#endif
bool zeile_nachfuehren(int64_t* x, const int64_t* y, const double* yd, int32_t n,
                       int64_t f, int64_t g, uint64_t sx, uint64_t sy,
                       const genauer_teiler& teiler, uint64_t* bits)
{
    uint64_t o = 0;
    bool passt = true;
    const unsigned __int128 schranke =
        (unsigned __int128)betrag(f) * sx + (unsigned __int128)betrag(g) * sy;
    if (schranke < (unsigned __int128)doppelgrenze && im_bereich(schranke)) {
        const double fd = (double)f, gd = (double)g, kehrwert = 1.0 / (double)teiler.D;
        for (int32_t k = 0; k < n; k++) {
            const int64_t q = als_ganzzahl((fd * als_double(x[k]) - gd * yd[k]) * kehrwert);
            x[k] = q;
            o |= betragsbits(q);
        }
    } else {
        for (int32_t k = 0; k < n; k++) {
            int64_t q = 0;
            passt = teiler.teilen(f, x[k], g, y[k], &q) && passt;
            x[k] = q;
            o |= betragsbits(q);
        }
    }
    *bits |= o;
    return passt;
}

