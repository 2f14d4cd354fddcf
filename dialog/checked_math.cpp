// SPDX-License-Identifier: MIT
#include "dialog/checked_math.h"

#include "ui/failure.h"

#include <cmath>

namespace dialog::math {

double finite(double value) {
    if (!std::isfinite(value))
        throw ui::Failure("Overflow");
    return value;
}

double plus(double a, double b) { return finite(a + b); }
double minus(double a, double b) { return finite(a - b); }
double times(double a, double b) { return finite(a * b); }

double divided(double a, double b) {
    // 0 / 0 is an error too, not a NaN.
    if (b == 0.0)
        throw ui::Failure("Division by zero");
    return finite(a / b);
}

double power(double base, double exponent) {
    if (base < 0.0 && exponent != std::trunc(exponent))
        throw ui::Failure("Invalid procedure call");
    if (base == 0.0 && exponent < 0.0)
        throw ui::Failure("Division by zero");
    return finite(std::pow(base, exponent));
}

double sine(double t) { return finite(std::sin(t)); }
double cosine(double t) { return finite(std::cos(t)); }
double tangent(double t) { return finite(std::tan(t)); }
double arcTangent(double t) { return finite(std::atan(t)); }
double exponential(double t) { return finite(std::exp(t)); }

double logarithm(double t) {
    if (!(t > 0.0))
        throw ui::Failure("Invalid procedure call");
    return finite(std::log(t));
}

double squareRoot(double t) {
    // -0 compares equal to 0 and has the root 0.
    if (t < 0.0 || std::isnan(t))
        throw ui::Failure("Invalid procedure call");
    return finite(std::sqrt(t)) + 0.0;
}

}  // namespace dialog::math
