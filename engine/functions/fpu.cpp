// Extended-precision computations done on the x87 unit itself. None of them
// goes through the math library, so none can report a range error: an
// overflow only shows as an infinite value, an underflow as zero.
#include "fpu.h"

#include <cmath>
#include <limits>

namespace qv {
namespace {

#if defined(__x86_64__) || defined(__i386__)

// atan(y / x) in the quadrant of (x, y).
long double x87_atan2(long double y, long double x) {
    long double angle;
    asm("fpatan" : "=t"(angle) : "0"(x), "u"(y) : "st(1)");
    return angle;
}

// factor * log2(x).
long double x87_scaled_log2(long double x, long double factor) {
    long double product;
    asm("fyl2x" : "=t"(product) : "0"(x), "u"(factor) : "st(1)");
    return product;
}

long double x87_round(long double x) {
    asm("frndint" : "+t"(x));
    return x;
}

// 2^f - 1, for -1 <= f <= 1.
long double x87_exp2m1(long double f) {
    asm("f2xm1" : "+t"(f));
    return f;
}

// x * 2^n for a whole n.
long double x87_scale(long double x, long double n) {
    long double scaled;
    asm("fscale" : "=t"(scaled) : "0"(x), "u"(n));
    return scaled;
}

long double x87_sqrt(long double x) {
    asm("fsqrt" : "+t"(x));
    return x;
}

#else

// Elsewhere the same formulas run on long double; errno is not consulted
// after these calls, so they cannot report a range error either.
long double x87_atan2(long double y, long double x) { return std::atan2(y, x); }
long double x87_scaled_log2(long double x, long double factor) { return factor * std::log2(x); }
long double x87_round(long double x) { return std::nearbyint(x); }
long double x87_exp2m1(long double f) { return std::exp2(f) - 1.0L; }
long double x87_scale(long double x, long double n) { return std::ldexp(x, static_cast<int>(n)); }
long double x87_sqrt(long double x) { return std::sqrt(x); }

#endif

constexpr long double kLn2 = 0.693147180559945309417232121458176568L;
constexpr long double kLog10Of2 = 0.301029995663981195213738894724493027L;
constexpr long double kLog2OfE = 1.442695040888963407359924681001892137L;
// Beyond this |x * log2 e| the result is infinite or zero even in extended
// precision; stopping here also keeps t - round(t) away from inf - inf.
constexpr long double kExpLimit = 20000.0L;

}  // namespace

long double fpu_sqrt(long double x) { return x87_sqrt(x); }

long double fpu_atan(long double x) { return x87_atan2(x, 1.0L); }

long double fpu_atan2(long double y, long double x) { return x87_atan2(y, x); }

long double fpu_ln(long double x) { return x87_scaled_log2(x, kLn2); }

long double fpu_log10(long double x) { return x87_scaled_log2(x, kLog10Of2); }

long double fpu_exp(long double x) {
    if (std::isnan(x))
        return x;
    long double t = x * kLog2OfE;
    if (t > kExpLimit)
        return std::numeric_limits<long double>::infinity();
    if (t < -kExpLimit)
        return 0.0L;
    long double n = x87_round(t);
    long double fraction = (x87_exp2m1(t - n)) + 1.0L;
    return x87_scale(fraction, n);
}

}  // namespace qv
