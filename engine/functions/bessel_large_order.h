// SPDX-License-Identifier: MIT
// Bessel functions of integer order beyond kLargeBesselOrder, where the
// library's recurrences (one step per order) grow too slow: Debye's
// expansions away from the turning point x = n, and within about 8.4 n^(1/3)
// of it a dozen Taylor steps of Bessel's equation from the nearest point
// where they hold. The cost is bounded whatever the order and argument.
#pragma once

#include <cstdint>

namespace qv {

// The library's jn takes about 7 ns per order near the turning point, 22
// microseconds at this order, about what the method here takes at most at
// any order (Y just below the turning point): so a 4 KiB text of
// back-to-back Bessel calls stays near 6 ms.
inline constexpr int64_t kLargeBesselOrder = 3000;

// |n| > kLargeBesselOrder, with |n| taken in 64 bits so that -2^31 counts.
bool bessel_order_is_large(int32_t n);

// J_n(x) for every x. J_-n = (-1)^n J_n and J_n(-x) = (-1)^n J_n(x), also
// for n = -2^31, whose magnitude the library cannot represent. A value below
// the long double range comes back as 0.
long double bessel1_large_order(int32_t n, double x);

// Y_n(x) for x > 0 (and NaN or infinity); Y_-n = (-1)^n Y_n. A value beyond
// the long double range comes back infinite.
long double bessel2_large_order(int32_t n, double x);

}  // namespace qv
