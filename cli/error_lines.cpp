// SPDX-License-Identifier: MIT
#include "error_lines.h"

#include <iterator>

#include "quorvex35.h"

namespace quorvex_cli {
namespace {

struct ErrorMeaning {
    int32_t code;
    const char *meaning;
};

constexpr ErrorMeaning kMeanings[] = {
    {CALC_ERR_SYNTAX, "syntax error"},
    {CALC_ERR_DIV_ZERO, "division by zero"},
    {CALC_ERR_PAREN, "unbalanced parentheses"},
    {CALC_ERR_MEMORY, "not a register [A] to [Z], or no register set yet"},
    {CALC_ERR_ALLOC, "out of memory"},
    {CALC_ERR_TOO_MANY, "more than 30 operands or operators in one parenthesis level"},
    {CALC_ERR_EXPONENT, "exponent out of range"},
    {CALC_ERR_ARGS, "wrong or missing arguments of a function"},
    {CALC_ERR_CALL, "argument outside the domain"},
    {CALC_ERR_OVERFLOW, "result out of range (overflow or underflow)"},
    {CALC_ERR_TOO_LONG, "name or number longer than 33 characters"},
};
static_assert(std::size(kMeanings) == 11, "one meaning for each error code");

constexpr std::size_t kShownInput = 60;
constexpr std::string_view kEllipsis = "...";

// The length of the well-formed UTF-8 sequence of two to four bytes that
// starts text, or 0.
std::size_t utf8_length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // not overlong
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

std::string shown_input(std::string_view input) {
    std::string text = terminal_safe(
        input.size() > kShownInput ? input.substr(0, kShownInput - kEllipsis.size()) : input);
    if (input.size() > kShownInput)
        text += kEllipsis;
    return text;
}

}  // namespace

std::string terminal_safe(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = utf8_length(text.substr(at))) {
            // C2 80 to C2 9F encode U+0080 to U+009F, the C1 controls.
            const bool control = length == 2 && static_cast<unsigned char>(text[at]) == 0xC2 &&
                                 static_cast<unsigned char>(text[at + 1]) <= 0x9F;
            if (control)
                shown += '?';
            else
                shown.append(text.substr(at, length));
            at += length;
            continue;
        }
        // A byte outside a character: C0 controls, DEL and C1 controls are
        // taken as such by some terminals whatever their encoding.
        const unsigned char byte = static_cast<unsigned char>(text[at++]);
        if (byte == '\t')
            shown += ' ';
        else if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte <= 0x9F))
            shown += '?';
        else
            shown += static_cast<char>(byte);
    }
    return shown;
}

const char *error_meaning(int32_t code) {
    for (const ErrorMeaning &entry : kMeanings)
        if (entry.code == code)
            return entry.meaning;
    return "unknown error";
}

std::string error_line(std::string_view input, int32_t code) {
    return "quorvex: " + shown_input(input) + ": " + error_meaning(code) + " (error " +
           std::to_string(code) + ")";
}

}  // namespace quorvex_cli
