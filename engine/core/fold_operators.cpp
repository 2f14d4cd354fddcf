// SPDX-License-Identifier: MIT
// The operators that the brace form {op, e1, e2, ...} can fold, with the same
// arithmetic as the binary operators. Shifts and comparisons cannot be folded.
#include "operator_arithmetic.h"
#include "operators.h"

namespace qv {
namespace {

struct FoldEntry {
    char spelling;
    FoldFunction function;
};

// ORDER: + - * / % ^ & | ~
constexpr FoldEntry kFolds[] = {
    {'+', op_add},     {'-', op_subtract},  {'*', op_multiply},
    {'/', op_divide},  {'%', op_remainder}, {'^', op_power_checked},
    {'&', op_bit_and}, {'|', op_bit_or},    {'~', op_bit_xor},
};
static_assert(std::size(kFolds) == 9, "nine fold operators");

}  // namespace

FoldFunction find_fold(char c) {
    for (const FoldEntry &entry : kFolds)
        if (entry.spelling == c)
            return entry.function;
    return nullptr;
}

}  // namespace qv
