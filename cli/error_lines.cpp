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

std::string shown_input(std::string_view input) {
    std::string text(input.size() > kShownInput ? input.substr(0, kShownInput - kEllipsis.size())
                                                : input);
    for (char &c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = c == '\t' ? ' ' : '?';
    if (input.size() > kShownInput)
        text += kEllipsis;
    return text;
}

}  // namespace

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
