// SPDX-License-Identifier: MIT
// The squares, cubes and fourth powers that plotted texts are full of, with
// the bits of the library's pow but without its call where those bits are
// certain. glibc's pow returns a double within 0.54 units in the last place
// of the exact power, so its result is the double nearest to it unless the
// exact power lies within 0.04 units of halfway between two doubles. A
// product of two to four factors in the x87 unit's 64-bit significands lies
// within 0.002 units of the exact power; when its 11 bits below a double's
// last are more than 1/16 unit away from halfway, it rounds to that nearest
// double, and that is pow's result. Else, and for every power that could be
// subnormal or overflow (a range error that only the library reports), pow
// itself computes it. The bound is glibc's on x86-64: elsewhere every power
// is the library's.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace qv {

#if defined(__GLIBC__) && defined(__x86_64__)

namespace power_detail {

// The extended value's significand, for its low bits, and its rounding to
// double. Both stores come from the register, one after the other, so that
// the rounding does not wait for the significand to be read back.
struct Stored {
    uint64_t significand;
    uint16_t sign_and_exponent;
};

inline double round_and_store(long double value, Stored *stored) {
    double rounded;
    asm("fld %%st(0)\n\tfstpt %0\n\tfstpl %1" : "=m"(*stored), "=m"(rounded) : "t"(value) : "st");
    return rounded;
}

// Whether a significand's 11 bits below a double's last lie within 128/2048
// of a unit of halfway.
inline bool near_halfway(uint64_t significand) {
    return (static_cast<uint32_t>(significand) & 0x7FF) - 896u <= 256u;
}

}  // namespace power_detail

// Whether *power is now pow(base, exponent), computed without the library.
// Untouched when not: the caller then calls pow.
[[gnu::always_inline]] inline bool small_whole_power(double base, double exponent, double *power) {
    // Within these the fourth power of base is a normal double.
    const double magnitude = std::fabs(base);
    if (!(magnitude >= 0x1p-255 && magnitude <= 0x1p255))
        return false;
    const long double factor = base;
    long double product = factor * factor;
    if (exponent == 3.0)
        product *= factor;
    else if (exponent == 4.0)
        product *= product;
    else if (exponent != 2.0)
        return false;
    power_detail::Stored stored;
    const double rounded = power_detail::round_and_store(product, &stored);
    if (power_detail::near_halfway(stored.significand))
        return false;
    *power = rounded;
    return true;
}

#else

inline bool small_whole_power(double, double, double *) { return false; }

#endif

}  // namespace qv
