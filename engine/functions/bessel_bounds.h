// SPDX-License-Identifier: MIT
// Where the library's Bessel functions of integer order certainly leave the
// double range: orders far beyond |x|, which its recurrences would otherwise
// take up to seconds (one step per order) to reach.
#pragma once

#include <cstdint>

namespace qv {

// |J_n(x)| lies far below the smallest subnormal double, so the library
// returns 0 and reports a range error.
bool bessel1_underflows(int32_t n, double x);

// |Y_n(x)| lies far above the largest double, for x > 0, so the library's
// result is infinite.
bool bessel2_overflows(int32_t n, double x);

}  // namespace qv
