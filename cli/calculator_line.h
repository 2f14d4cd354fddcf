// SPDX-License-Identifier: MIT
// The forms of a calculator line, read before the engine sees the text:
// "L = EXPR" and "[L] = EXPR" store into a register, "ans" names the last
// result, and "#" starts a comment. The engine's own language is unchanged.
#pragma once

#include <string>
#include <string_view>

namespace quorvex_cli {

struct CalculatorLine {
    enum class Form { kNothing, kExpression, kAssignment };
    Form form = Form::kNothing;  // kNothing: a blank or comment-only line
    int target = -1;             // kAssignment: the register, 0 for A
    std::string expression;      // without the comment and the assignment's head
};

CalculatorLine read_calculator_line(std::string_view line);

// The expression with each whole word "ans", in any case, replaced by value
// in parentheses.
std::string replace_ans(std::string_view expression, std::string_view value);

// The line without the white space around it.
std::string_view trimmed(std::string_view line);

}  // namespace quorvex_cli
