// SPDX-License-Identifier: MIT
// Both tests rest on Kapteyn's inequality: for 0 < z < 1 and w = sqrt(1 - z^2),
//     |J_n(n z)| <= (z e^w / (1 + w))^n,
// and, since J_n and Y_n keep their signs on (0, n), on the Wronskian
// J_n(x) |Y_{n+1}(x)| - J_{n+1}(x) |Y_n(x)| = 2 / (pi x), which gives
//     |Y_{n+1}(x)| >= 2 / (pi x J_n(x)).
// The margins keep every decision far from the edge of the range, where the
// library's own rounding could still tip the result either way.
#include "bessel_bounds.h"

#include <cmath>
#include <cstdint>

#include "fpu.h"

namespace qv {
namespace {

// e^-800 is about 1e-348, some 24 orders below the smallest subnormal.
constexpr long double kUnderflowLog = -800.0L;
// e^720 is about 1e312, beyond the largest double (1.8e308).
constexpr long double kOverflowLog = 720.0L;
// 2^-29: below it the library takes the first term of the power series.
constexpr long double kTinyArgument = 1.0L / 536870912;
constexpr long double kTwoOverPi = 0.636619772367581343075535053490057448L;

// ln of Kapteyn's bound on |J_order(x)|, for 0 < x < order.
long double log_kapteyn_bound(long double order, long double x) {
    long double z = x / order;
    long double w = fpu_sqrt((1.0L - z) * (1.0L + z));
    return order * (fpu_ln(z) + w - fpu_ln(1.0L + w));
}

// The order's magnitude: J_-n and Y_-n are J_n and Y_n up to their sign.
long double order_size(int32_t n) { return std::fabs(static_cast<long double>(n)); }

}  // namespace

bool bessel1_underflows(int32_t n, double x) {
    // The library's reflection of -2^31 overflows, and what it computes then
    // (NaN for some x, a finite value for others) is no Bessel function.
    if (n == INT32_MIN)
        return false;
    long double order = order_size(n);
    long double size = std::fabs(static_cast<long double>(x));
    // Below 2^-29 (and at 0, infinity or NaN) the library needs no
    // recurrence and answers at once, with a code of its platform's own:
    // MinGW's zero there raises no underflow, glibc's reports a range error.
    if (!(size >= kTinyArgument && size < order) || std::isinf(size))
        return false;
    return log_kapteyn_bound(order, size) < kUnderflowLog;
}

bool bessel2_overflows(int32_t n, double x) {
    // As for J; here the library answers at once.
    if (n == INT32_MIN)
        return false;
    long double order = order_size(n);
    if (!(x > 0 && x < order - 1.0L) || std::isinf(x))
        return false;
    long double log_lower_bound = fpu_ln(kTwoOverPi / x) - log_kapteyn_bound(order - 1.0L, x);
    return log_lower_bound > kOverflowLog;
}

}  // namespace qv
