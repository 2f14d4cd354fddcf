// SPDX-License-Identifier: MIT
// Functions computed directly in extended precision rather than through the
// math library's routines, so that they never report a range error: an
// overflow shows only as an infinite value, an underflow as zero. Shared by
// the elementary functions and the distributions, and inline, so that each
// handler runs its few x87 instructions without a call.
#pragma once

#include <cmath>
#include <limits>

namespace qv {
// The instructions themselves.
namespace x87 {

#if defined(__x86_64__) || defined(__i386__)

// atan(y / x) in the quadrant of (x, y).
inline long double x87_atan2(long double y, long double x) {
    long double angle;
    asm("fpatan" : "=t"(angle) : "0"(x), "u"(y) : "st(1)");
    return angle;
}

// factor * log2(x).
inline long double x87_scaled_log2(long double x, long double factor) {
    long double product;
    asm("fyl2x" : "=t"(product) : "0"(x), "u"(factor) : "st(1)");
    return product;
}

inline long double x87_round(long double x) {
    asm("frndint" : "+t"(x));
    return x;
}

// 2^f - 1, for -1 <= f <= 1.
inline long double x87_exp2m1(long double f) {
    asm("f2xm1" : "+t"(f));
    return f;
}

// x * 2^n for a whole n.
inline long double x87_scale(long double x, long double n) {
    long double scaled;
    asm("fscale" : "=t"(scaled) : "0"(x), "u"(n));
    return scaled;
}

inline long double x87_sqrt(long double x) {
    asm("fsqrt" : "+t"(x));
    return x;
}

#else

// Elsewhere the same formulas run on long double; errno is not consulted
// after these calls, so they cannot report a range error either.
inline long double x87_atan2(long double y, long double x) { return std::atan2(y, x); }
inline long double x87_scaled_log2(long double x, long double factor) {
    return factor * std::log2(x);
}
inline long double x87_round(long double x) { return std::nearbyint(x); }
inline long double x87_exp2m1(long double f) { return std::exp2(f) - 1.0L; }
inline long double x87_scale(long double x, long double n) {
    return std::ldexp(x, static_cast<int>(n));
}
inline long double x87_sqrt(long double x) { return std::sqrt(x); }

#endif

inline constexpr long double kLn2 = 0.693147180559945309417232121458176568L;
inline constexpr long double kLog10Of2 = 0.301029995663981195213738894724493027L;
inline constexpr long double kLog2OfE = 1.442695040888963407359924681001892137L;
// Beyond this |x * log2 e| the result is infinite or zero even in extended
// precision; stopping here also keeps t - round(t) away from inf - inf.
inline constexpr long double kExpLimit = 20000.0L;

}  // namespace x87

inline long double fpu_sqrt(long double x) { return x87::x87_sqrt(x); }

inline long double fpu_atan(long double x) { return x87::x87_atan2(x, 1.0L); }

inline long double fpu_atan2(long double y, long double x) { return x87::x87_atan2(y, x); }

// log2(x) * ln 2
inline long double fpu_ln(long double x) { return x87::x87_scaled_log2(x, x87::kLn2); }

// log2(x) * log10 2
inline long double fpu_log10(long double x) { return x87::x87_scaled_log2(x, x87::kLog10Of2); }

// e^x as 2^(t - n) * 2^n with t = x * log2 e and n = round(t); 2^(t - n) is
// formed as (2^(t - n) - 1) + 1. Large x gives infinity, very negative x gives 0.
inline long double fpu_exp(long double x) {
    if (std::isnan(x))
        return x;
    long double t = x * x87::kLog2OfE;
    if (t > x87::kExpLimit)
        return std::numeric_limits<long double>::infinity();
    if (t < -x87::kExpLimit)
        return 0.0L;
    long double n = x87::x87_round(t);
    long double fraction = (x87::x87_exp2m1(t - n)) + 1.0L;
    return x87::x87_scale(fraction, n);
}

}  // namespace qv
