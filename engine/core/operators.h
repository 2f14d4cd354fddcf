// SPDX-License-Identifier: MIT
// The operator vocabulary: the one-byte codes the evaluator keeps in its
// operator list, the spellings that produce them, the reduction by precedence
// and the two-operand functions of the brace form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "quorvex35.h"

namespace qv {

inline constexpr int kMaxOperands = 30;
inline constexpr int kMaxPendingOperators = 30;

// Codes are bytes: digits for the relational, shift and not operators, the
// operator's own character for the rest.
enum OpCode : char {
    kLess = '1',
    kGreater = '2',
    kLessEqual = '3',
    kGreaterEqual = '4',
    kEqual = '5',
    kNotEqual = '6',
    kShiftLeft = '7',
    kShiftRight = '8',
    kNot = '9',
    kAdd = '+',
    kSubtract = '-',
    kMultiply = '*',
    kDivide = '/',
    kPower = '^',
    kRemainder = '%',
    kBitAnd = '&',
    kBitOr = '|',
    kBitXor = '~',
};

struct OperatorEntry {
    const char *spelling;  // null in the record that ends the table
    int length;
    OpCode code;
};

// ORDER MATTERS: the first entry that matches wins, so every two-character
// spelling stands before the one-character spellings it starts with.
inline constexpr OperatorEntry kOperatorTable[] = {
    {"<=", 2, kLessEqual},    {">=", 2, kGreaterEqual}, {"=<", 2, kLessEqual},
    {"=>", 2, kGreaterEqual}, {"<<", 2, kShiftLeft},    {">>", 2, kShiftRight},
    {"!=", 2, kNotEqual},     {"<>", 2, kNotEqual},     {"><", 2, kNotEqual},
    {"=", 1, kEqual},         {"!", 1, kNot},           {"<", 1, kLess},
    {">", 1, kGreater},       {"+", 1, kAdd},           {"-", 1, kSubtract},
    {"*", 1, kMultiply},      {"/", 1, kDivide},        {"^", 1, kPower},
    {"%", 1, kRemainder},     {"&", 1, kBitAnd},        {"|", 1, kBitOr},
    {"~", 1, kBitXor},        {nullptr, 0, kAdd},
};

namespace detail {

constexpr bool longer_spellings_first() {
    bool seen_short = false;
    for (const OperatorEntry &entry : kOperatorTable) {
        if (!entry.spelling)
            break;
        if (entry.length != static_cast<int>(std::string_view(entry.spelling).size()))
            return false;
        if (entry.length == 1)
            seen_short = true;
        else if (seen_short)
            return false;
    }
    return true;
}

}  // namespace detail

static_assert(std::size(kOperatorTable) == 23, "22 spellings and the end record");
static_assert(detail::longer_spellings_first(), "two-character spellings must come first");

// The precedence levels, from the one applied first (binds tightest) to the
// last before the final pass; each level is applied from left to right. '|'
// belongs to no level: the final pass applies it. The one reduction plan
// (reduce.h), which the evaluator and the recorder share, reads this table alone.
struct PrecedenceLevel {
    OpCode codes[4];
    int count;

    constexpr bool has(char code) const {
        for (int i = 0; i < count; ++i)
            if (codes[i] == code)
                return true;
        return false;
    }
};

inline constexpr PrecedenceLevel kPrecedenceLevels[] = {
    {{kPower}, 1},
    {{kRemainder, kMultiply, kDivide}, 3},
    {{kAdd, kSubtract}, 2},
    {{kShiftLeft, kShiftRight}, 2},
    {{kLess, kGreater, kLessEqual, kGreaterEqual}, 4},
    {{kEqual, kNotEqual}, 2},
    {{kBitAnd}, 1},
    {{kBitXor}, 1},
};
static_assert(std::size(kPrecedenceLevels) == 8, "eight levels before the final pass of '|'");

// If an operator starts at the current position (white space before and among
// its characters is skipped), appends its code, advances past it and returns 0.
// Returns -1 with the position unchanged when no operator character is there,
// -6 when the list already holds kMaxPendingOperators codes.
int32_t scan_operator(const char **cursor, int *nops, char *ops);

// Collapses nvals operands and nvals - 1 codes into *result by precedence.
int32_t reduce(double *result, double *operands, char *codes, int nvals, int nops);

// The two-operand function of a fold operator: the accumulator is replaced by
// the result; returns 0 or an error code.
using FoldFunction = int32_t (*)(double *accumulator, double value);

// The fold function for the character c, or null when c cannot be folded.
FoldFunction find_fold(char c);

}  // namespace qv
