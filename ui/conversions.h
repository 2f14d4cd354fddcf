// The number and text conversions the programs rely on, in one place. The
// throwing forms raise ui::Failure, the run-time failure that handlers trap.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace ui {

// Leading number of a text (optional blanks, sign, digits, point, exponent),
// 0 when there is none. Independent of the locale.
double leadingNumber(const QString &text);

// Locale-aware text to double: the user's locale form or the plain "1.5" form,
// blanks around allowed. Empty or not a number gives nothing / throws.
std::optional<double> parseDouble(const QString &text);
double textToDouble(const QString &text);

// Nearest integer, halves to even; out of -32768..32767 (or NaN) gives nothing / throws.
std::optional<int16_t> toInt16(double value);
int16_t roundToInt16(double value);
int16_t textToInt16(const QString &text);  // textToDouble, then roundToInt16

// 16-bit arithmetic that fails on overflow, as the programs' integer variables do.
int16_t add16(int16_t a, int16_t b);
int16_t mul16(int16_t a, int16_t b);

// Shortest text of a double with at most 15 significant digits ("0.5",
// "0.333333333333333", "-2", "1E+20"); of a single-precision value with at most 7.
QString numberText(double value);
QString numberTextSingle(float value);

// Fixed-point text with a pattern of the form "0", "0.0", "0.00", ...: the
// value rounded to that many decimals ("3.14", "0.00"). A value that rounds to
// zero is written without a minus sign.
QString formatFixed(double value, const QString &pattern);
int patternDecimals(const QString &pattern);

}  // namespace ui
