// SPDX-License-Identifier: MIT
// The x-intercept of the degree-n function y = a·x^n + b: the real u with
// a·u^n + b = 0. With r = −b ÷ a that is r^(1/n) for r ≥ 0 and −(|r|^(1/n))
// for r < 0 and an odd integer n; nothing when no real root exists (a = 0,
// or r < 0 with an even or non-integer n) or it cannot be computed.
#pragma once

#include <optional>

namespace pelnor {

std::optional<double> degreeFunctionRoot(double a, double n, double b);

}  // namespace pelnor
