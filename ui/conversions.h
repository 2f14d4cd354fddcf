// SPDX-License-Identifier: MIT
// The number and text conversions the programs rely on, in one place. The
// throwing forms raise ui::Failure, the run-time failure that handlers trap.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace ui {

// Every reading of a text below takes the full-width forms of ASCII and the
// ideographic space as the ASCII they stand for ("－１．５" is -1.5).

// Leading number of a text (optional blanks, sign, digits, point, exponent
// with E or D), 0 when there is none. Independent of the locale. A number
// beyond the double range gives an infinity, which every 16-bit conversion
// then refuses.
double leadingNumber(const QString &text);

// Locale-aware text to double: the user's locale form or the plain "1.5" form,
// blanks around allowed. Empty or not a number gives nothing / throws.
std::optional<double> parseDouble(const QString &text);
double textToDouble(const QString &text);

// Nearest integer, halves to even; out of -32768..32767 (or NaN) gives nothing / throws.
std::optional<int16_t> toInt16(double value);
int16_t roundToInt16(double value);
int16_t textToInt16(const QString &text);  // textToDouble, then roundToInt16
// The same for 32-bit integers (a drawing position in twips on a wide window).
int32_t roundToInt32(double value);

// A coordinate handed to a drawing operation, or a window position: single
// precision. A value beyond its range (or NaN) throws, as the conversion
// overflows.
float toSingle(double value);

// Shortest text of a double with at most 15 significant digits ("0.5",
// "0.333333333333333", "-2", "1E+20"); of a single-precision value with at most 7.
// Plain notation from 0.00001 up to (not including) 1E+15 (1E+07 for single
// precision); beyond that a mantissa, "E", a sign and at least two exponent
// digits ("1.5E+20", "1E-06"). -0 is "0"; the non-finite values are "NaN",
// "Infinity" and "-Infinity".
QString numberText(double value);
QString numberTextSingle(float value);

// Fixed-point text with a pattern of the form "0", "0.0", "0.00", ...: the
// value rounded to that many decimals ("3.14", "0.00"). A value that rounds to
// zero is written without a minus sign. The value's 15-digit decimal form is
// what is rounded, halves away from zero: 2.675 gives "2.68", -0.125 "-0.13".
// A pattern ending in its point ("0.") keeps the point: 3.14 gives "3.".
QString formatFixed(double value, const QString &pattern);
int patternDecimals(const QString &pattern);

}  // namespace ui
