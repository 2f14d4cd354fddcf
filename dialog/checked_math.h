// SPDX-License-Identifier: MIT
// The double arithmetic of the drawing procedures. Where the original run-time
// raised an error (division by zero, a logarithm of a non-positive number, an
// undefined power, an overflow), these raise ui::Failure instead of quietly
// yielding an infinity or a NaN that would then be plotted.
#pragma once

namespace dialog::math {

double finite(double value);
double plus(double a, double b);
double minus(double a, double b);
double times(double a, double b);
double divided(double a, double b);
double power(double base, double exponent);

double sine(double t);
double cosine(double t);
double tangent(double t);
double arcTangent(double t);
double logarithm(double t);
double squareRoot(double t);
double exponential(double t);

}  // namespace dialog::math
