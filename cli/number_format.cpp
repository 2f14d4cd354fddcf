// SPDX-License-Identifier: MIT
#include "number_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace quorvex_cli {
namespace {

// The suffix of each radix the engine reads.
char radix_suffix(int base) {
    switch (base) {
    case 2:
        return 'b';
    case 8:
        return 'o';
    default:
        return 'h';
    }
}

// Upper-case digits and a lower-case suffix; a leading 0 where a hexadecimal
// letter would start the token, since the engine would read that as a name.
std::string radix_text(double value, int base) {
    uint32_t magnitude = static_cast<uint32_t>(std::fabs(value));
    char digits[40];
    auto result = std::to_chars(digits, digits + sizeof digits, magnitude, base);
    std::string text(digits, result.ptr);
    for (char &c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (text[0] >= 'A')
        text.insert(text.begin(), '0');
    text += radix_suffix(base);
    return value < 0 ? "-" + text : text;
}

bool fits_radix_notation(double value) {
    return std::isfinite(value) && value == std::trunc(value) && std::fabs(value) <= 4294967295.0;
}

}  // namespace

std::string shortest_text(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string format_number(double value, const NumberFormat &format) {
    if (value == 0.0)
        value = 0.0;  // drops the sign of a negative zero
    if (format.base != 10 && fits_radix_notation(value))
        return radix_text(value, format.base);
    if (format.digits == 0)
        return shortest_text(value);
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                                format.digits);
    return std::string(buffer, result.ptr);
}

}  // namespace quorvex_cli
