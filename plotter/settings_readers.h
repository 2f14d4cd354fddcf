// SPDX-License-Identifier: MIT
// The readings of the plotter's setting boxes that need no engine: each takes
// the box's text, so the window and the tests share one rule.
#pragma once

#include <QString>

namespace plotter {

// Horizontal stretch from the x-direction magnification in percent: above 1
// it is text / 100, anything else (1 or less, not a number) is 1.0.
double xScaleFromText(const QString &text);

// Line width as a 16-bit integer (halves to even); 1 when the text is not a
// number or out of range. The plot itself never draws thinner than 1.
int drawWidthFromText(const QString &text);

// "0." and N zeros for the decimal-places text N ("0.00" for "2"), no zeros
// for N <= 0. Not a number, or out of 16-bit range, throws ui::Failure.
QString decimalPatternFromText(const QString &text);

// The value rounded to the decimals of the pattern, as the label shows it.
double roundToPattern(double value, const QString &pattern);

}  // namespace plotter
