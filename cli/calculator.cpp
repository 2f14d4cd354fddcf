// SPDX-License-Identifier: MIT
#include "calculator.h"

#include <string>

#include "calculator_line.h"
#include "number_format.h"
#include "quorvex35.h"

namespace quorvex_cli {

Calculator::Calculator(const Options &options)
    : x_(options.x), y_(options.y), use_registers_(options.use_registers),
      registers_(options.registers) {}

Evaluation Calculator::evaluate(std::string_view expression) {
    last_text_ = expression;
    // The engine reads up to the first NUL: a text with one inside would be
    // evaluated cut short, so it is refused as a whole.
    if (expression.find('\0') != std::string_view::npos)
        return {CALC_ERR_SYNTAX, 0.0};
    const std::string text(expression);
    double value = 0.0;
    double *memory = use_registers_ ? registers_.data() : nullptr;
    int32_t code = bQuorvex(text.c_str(), memory, x_, y_, &value);
    if (code != CALC_OK)
        return {code, 0.0};
    ans_ = value;
    return {code, value};
}

std::optional<Evaluation> Calculator::enter(std::string_view line) {
    CalculatorLine read = read_calculator_line(line);
    if (read.form == CalculatorLine::Form::kNothing)
        return std::nullopt;
    const std::string expression = replace_ans(read.expression, shortest_text(ans_));
    last_text_ = expression;
    if (read.form == CalculatorLine::Form::kExpression)
        return evaluate(expression);
    // An empty text is 0 to the engine, but "A =" stores nothing meant.
    if (trimmed(expression).empty())
        return Evaluation{CALC_ERR_SYNTAX, 0.0};
    Evaluation result = evaluate(expression);
    if (result.code == CALC_OK) {
        registers_[read.target] = result.value;
        use_registers_ = true;
    }
    return result;
}

}  // namespace quorvex_cli
