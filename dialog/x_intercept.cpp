// SPDX-License-Identifier: MIT
#include "dialog/x_intercept.h"

#include "dialog/checked_math.h"
#include "ui/failure.h"

#include <cmath>

namespace dialog {
namespace {

bool isInteger(double n) { return n == std::trunc(n); }
bool isOddInteger(double n) { return isInteger(n) && std::fmod(n, 2.0) != 0.0; }
bool isEvenInteger(double n) { return isInteger(n) && std::fmod(n, 2.0) == 0.0; }

}  // namespace

std::vector<double> degreeFunctionRoots(double a, double n, double b) {
    try {
        // Adding 0.0 turns the −0 of 0 ÷ (a < 0) into 0, which shows as "0".
        const double r = math::divided(-b, a) + 0.0;
        if (n == 1.0)
            return {r};
        if (r >= 0.0) {
            const double root = math::power(r, math::divided(1.0, n));
            if (root > 0.0 && isEvenInteger(n))
                return {root, -root};
            return {root};
        }
        if (isOddInteger(n))
            return {-math::power(-r, math::divided(1.0, n))};
    } catch (const ui::Failure &) {
        // a = 0, n = 0, or a root too large for a double: nothing to show.
    }
    return {};
}

std::optional<double> degreeFunctionYIntercept(double a, double n, double b) {
    try {
        if (n > 0.0)
            return b;
        if (n == 0.0)
            return math::plus(a, b);
    } catch (const ui::Failure &) {
        // a + b beyond a double.
    }
    return std::nullopt;
}

}  // namespace dialog
