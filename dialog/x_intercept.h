// SPDX-License-Identifier: MIT
// The intercepts of the degree-n function y = a·x^n + b.
//
// The x-intercepts are the real u with a·u^n + b = 0. With r = −b ÷ a:
// r^(1/n) for r ≥ 0, and also its negative for r > 0 and an even integer n
// (both roots of x^2 − 1); −(|r|^(1/n)) for r < 0 and an odd integer n;
// nothing when no real root exists (a = 0, n = 0, r < 0 with an even or
// non-integer n, r = 0 with a negative n) or it cannot be computed. A
// non-integer n has a power of u only for u ≥ 0, so its one root is r^(1/n).
//
// The y-intercept is the value at u = 0: b for n > 0, a + b for n = 0
// (u^0 is 1), and nothing for n < 0, where 0^n is not defined.
#pragma once

#include <optional>
#include <vector>

namespace dialog {

// The roots, the one at or right of the origin first.
std::vector<double> degreeFunctionRoots(double a, double n, double b);
std::optional<double> degreeFunctionYIntercept(double a, double n, double b);

}  // namespace dialog
