// SPDX-License-Identifier: MIT
#include "ui/conversions.h"

#include "ui/failure.h"
#include "ui/full_width.h"

#include <QLocale>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace ui {

namespace {

// strtod under the process locale would read "1,5" in a German session; the
// programs' lenient reading is always the plain form.
double plainStrtod(const std::string &text) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(text.c_str(), nullptr, c);
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Decimal digits of a value rounded to `significant` digits, with the decimal
// exponent of the first digit: 1234.5 at 15 gives "12345" and 3.
struct Decimal {
    std::string digits;  // no trailing zeros; "0" for zero
    int exponent = 0;
    bool negative = false;
};

template <typename Real> Decimal decimalOf(Real value, int significant) {
    Decimal result;
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::scientific, significant - 1)
                         .ptr;
    const std::string text(buffer, end);
    std::size_t pos = 0;
    if (text[pos] == '-') {
        result.negative = true;
        ++pos;
    }
    const std::size_t e = text.find('e');
    for (std::size_t i = pos; i < e; ++i)
        if (text[i] != '.')
            result.digits += text[i];
    result.exponent = std::stoi(text.substr(e + 1));
    while (result.digits.size() > 1 && result.digits.back() == '0')
        result.digits.pop_back();
    if (result.digits == "0") {
        result.negative = false;  // -0 is written as 0
        result.exponent = 0;
    }
    return result;
}

QString nonFiniteText(double value) {
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Fixed notation while the first digit's exponent is in [-5, fixedBelow), as in
// 0.00001 and 123456789012345; beyond that the "1.5E+20" / "1E-06" form with a
// signed exponent of at least two digits.
QString shortestText(const Decimal &d, int fixedBelow) {
    std::string out = d.negative ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent >= -5 && d.exponent < fixedBelow) {
        if (d.exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
            out += d.digits;
        } else if (count <= d.exponent + 1) {
            out += d.digits;
            out.append(static_cast<std::size_t>(d.exponent + 1 - count), '0');
        } else {
            out += d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1));
            out += '.';
            out += d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
        }
    } else {
        out += d.digits[0];
        if (count > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        const int magnitude = std::abs(d.exponent);
        out += d.exponent < 0 ? "E-" : "E+";
        if (magnitude < 10)
            out += '0';
        out += std::to_string(magnitude);
    }
    return QString::fromStdString(out);
}

}  // namespace

double leadingNumber(const QString &typed) {
    const QString text = foldFullWidth(typed);
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n'))
        ++i;
    std::string number;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        number += static_cast<char>(text[i++].unicode());
    bool anyDigit = false;
    while (i < n && isDigit(text[i])) {
        number += static_cast<char>(text[i++].unicode());
        anyDigit = true;
    }
    if (i < n && text[i] == u'.') {
        number += '.';
        ++i;
        while (i < n && isDigit(text[i])) {
            number += static_cast<char>(text[i++].unicode());
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0.0;
    // An exponent counts only when a digit follows its letter (and sign).
    if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            exponent += static_cast<char>(text[j++].unicode());
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                exponent += static_cast<char>(text[j++].unicode());
            number += exponent;
        }
    }
    return plainStrtod(number);
}

std::optional<double> parseDouble(const QString &text) {
    const QString trimmed = foldFullWidth(text).trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    double value = QLocale::system().toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    // "inf", "nan" and out-of-range texts are not numbers a user typed.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double textToDouble(const QString &text) {
    if (const auto value = parseDouble(text))
        return *value;
    throw Failure("Type mismatch: \"" + text.toStdString() + "\" is not a number");
}

std::optional<int16_t> toInt16(double value) {
    // nearbyint in the default rounding mode takes exact halves to the even neighbour.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        return std::nullopt;
    return static_cast<int16_t>(rounded);
}

int16_t roundToInt16(double value) {
    if (const auto result = toInt16(value))
        return *result;
    throw Failure("Overflow: " + std::to_string(value) + " does not fit a 16-bit integer");
}

int16_t textToInt16(const QString &text) { return roundToInt16(textToDouble(text)); }

int32_t roundToInt32(double value) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        throw Failure("Overflow: " + std::to_string(value) + " does not fit a 32-bit integer");
    return static_cast<int32_t>(rounded);
}

float toSingle(double value) {
    // Checked before the cast: converting an out-of-range double is undefined.
    if (!(std::fabs(value) <= static_cast<double>(FLT_MAX)))
        throw Failure("Overflow");
    return static_cast<float>(value);
}

QString numberText(double value) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    return shortestText(decimalOf(value, 15), 15);
}

QString numberTextSingle(float value) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    return shortestText(decimalOf(value, 7), 7);
}

int patternDecimals(const QString &pattern) {
    const qsizetype point = pattern.indexOf(u'.');
    if (point < 0)
        return 0;
    int decimals = 0;
    for (qsizetype i = point + 1; i < pattern.size(); ++i)
        if (pattern[i] == u'0' || pattern[i] == u'#')
            ++decimals;
    return decimals;
}

// The value is first taken as its 15-significant-digit decimal form, the form
// the user sees everywhere else, and that decimal is rounded half away from
// zero: 2.675 gives "2.68" and -0.125 gives "-0.13" at two decimals, although
// neither is exactly representable in binary.
QString formatFixed(double value, const QString &pattern) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const int decimals = patternDecimals(pattern);
    const bool keepPoint = pattern.contains(u'.');
    const Decimal d = decimalOf(value, 15);

    // All digits at fixed positions: index k holds the digit of 10^(top - k).
    const int top = std::max(d.exponent, 0);
    const int width = top + 1 + decimals;
    std::string digits(static_cast<std::size_t>(width), '0');
    bool roundUp = false;
    for (std::size_t k = 0; k < d.digits.size(); ++k) {
        const int position = top - (d.exponent - static_cast<int>(k));
        if (position < width) {
            digits[static_cast<std::size_t>(position)] = d.digits[k];
        } else if (position == width) {
            roundUp = d.digits[k] >= '5';
            break;
        } else {
            break;  // below the first cut digit: that digit (0) decided already
        }
    }
    if (roundUp) {
        int k = width - 1;
        while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9')
            digits[static_cast<std::size_t>(k--)] = '0';
        if (k >= 0)
            ++digits[static_cast<std::size_t>(k)];
        else
            digits.insert(digits.begin(), '1');
    }
    std::string integer = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    const std::string fraction = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    while (integer.size() > 1 && integer.front() == '0')
        integer.erase(integer.begin());
    const bool zero = integer == "0" && fraction.find_first_not_of('0') == std::string::npos;
    std::string out = d.negative && !zero ? "-" : "";
    out += integer;
    if (keepPoint)
        out += '.';
    out += fraction;
    return QString::fromStdString(out);
}

}  // namespace ui
