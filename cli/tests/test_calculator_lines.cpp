// SPDX-License-Identifier: MIT
// The forms of a calculator line and a calculator's state across lines:
// assignments to registers, ans, comments and blank lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calculator.h"
#include "calculator_line.h"
#include "quorvex35.h"

namespace quorvex_cli {
namespace {

using Form = CalculatorLine::Form;

TEST(CalculatorLine, ReadsEachForm) {
    struct Row {
        const char *line;
        Form form;
        int target;
        const char *expression;
    };
    const Row rows[] = {
        {"", Form::kNothing, -1, ""},
        {"   \t ", Form::kNothing, -1, ""},
        {"# a comment", Form::kNothing, -1, ""},
        {"   # indented", Form::kNothing, -1, ""},
        {"#", Form::kNothing, -1, ""},
        {"1+2", Form::kExpression, -1, "1+2"},
        {"  sin(x) \r", Form::kExpression, -1, "sin(x)"},
        {"1+2 # three", Form::kExpression, -1, "1+2"},
        {"A = 5", Form::kAssignment, 0, "5"},
        {"Z=1+2", Form::kAssignment, 25, "1+2"},
        {"  B  =  [A] * 2  ", Form::kAssignment, 1, "[A] * 2"},
        {"[C] = 7", Form::kAssignment, 2, "7"},
        {"[c]=7", Form::kAssignment, 2, "7"},
        {"D = -3 # minus", Form::kAssignment, 3, "-3"},
        {"E = !0", Form::kAssignment, 4, "!0"},
        {"F =", Form::kAssignment, 5, ""},
        {"X = 1", Form::kAssignment, 23, "1"},
        // The engine's own comparisons stay expressions.
        {"x = 1", Form::kExpression, -1, "x = 1"},
        {"[A] == 1", Form::kExpression, -1, "[A] == 1"},
        {"[A] =< 1", Form::kExpression, -1, "[A] =< 1"},
        {"[A] = > 1", Form::kExpression, -1, "[A] = > 1"},
        {"A=<2", Form::kExpression, -1, "A=<2"},
        {"[A]", Form::kExpression, -1, "[A]"},
        {"AB = 1", Form::kExpression, -1, "AB = 1"},
        {"[AB] = 1", Form::kExpression, -1, "[AB] = 1"},
        {"[1] = 1", Form::kExpression, -1, "[1] = 1"},
        {"1 = A", Form::kExpression, -1, "1 = A"},
        {"pi = 3", Form::kExpression, -1, "pi = 3"},
    };
    for (const Row &row : rows) {
        CalculatorLine read = read_calculator_line(row.line);
        EXPECT_EQ(read.form, row.form) << '"' << row.line << '"';
        EXPECT_EQ(read.target, row.form == Form::kAssignment ? row.target : read.target)
            << row.line;
        EXPECT_EQ(read.expression, row.expression) << '"' << row.line << '"';
    }
}

TEST(CalculatorLine, ReplacesAnsAsAWholeWord) {
    struct Row {
        const char *expression;
        const char *replaced;
    };
    const Row rows[] = {
        {"ans", "(2.5)"},
        {"ANS*2", "(2.5)*2"},
        {"Ans+ans", "(2.5)+(2.5)"},
        {"sqrt(ans)", "sqrt((2.5))"},
        {"{+, ans, 1}", "{+, (2.5), 1}"},
        {"[A]-ans", "[A]-(2.5)"},
        {"answer", "answer"},
        {"ans2", "ans2"},
        {"fans", "fans"},
        {"2ans", "2ans"},
        {"ans.5", "ans.5"},
        {"_ans", "_ans"},
        {"an", "an"},
        {"", ""},
    };
    for (const Row &row : rows)
        EXPECT_EQ(replace_ans(row.expression, "2.5"), row.replaced) << row.expression;
}

struct Step {
    const char *line;
    bool is_input;  // false: a blank or comment line, no evaluation
    int32_t code;
    double value;
};

void run_steps(Calculator &calculator, const std::vector<Step> &steps) {
    for (const Step &step : steps) {
        std::optional<Evaluation> result = calculator.enter(step.line);
        ASSERT_EQ(result.has_value(), step.is_input) << step.line;
        if (!result)
            continue;
        EXPECT_EQ(result->code, step.code) << step.line;
        EXPECT_EQ(result->value, step.value) << step.line;
    }
}

TEST(Calculator, AssignsRegistersAndRemembersTheLastResult) {
    Calculator calculator{Options{}};
    run_steps(calculator, {
                              {"[A]", true, CALC_ERR_MEMORY, 0},  // no register set yet
                              {"ans", true, CALC_OK, 0},          // no result yet
                              {"A = [B] + 1", true, CALC_ERR_MEMORY, 0},
                              {"A = 2", true, CALC_OK, 2},
                              {"[b] = [A] * 3", true, CALC_OK, 6},
                              {"", false, 0, 0},
                              {"# [A] is 2", false, 0, 0},
                              {"ans + 1 # uses B's 6", true, CALC_OK, 7},
                              {"1/0", true, CALC_ERR_DIV_ZERO, 0},
                              {"ans", true, CALC_OK, 7},  // the last success, not the failure
                              {"C = ans / 0", true, CALC_ERR_DIV_ZERO, 0},
                              {"[C]", true, CALC_OK, 0},  // a failed assignment stores nothing
                              {"C =", true, CALC_ERR_SYNTAX, 0},
                              {"sum(2)", true, CALC_OK, 8},
                              {"x = 0", true, CALC_OK, 1},  // the comparison, x being 0
                              {"0.1 + 0.2", true, CALC_OK, 0.1 + 0.2},
                              {"ans * 10", true, CALC_OK, (0.1 + 0.2) * 10},
                              {"-0", true, CALC_OK, 0},
                              {"ans", true, CALC_OK, 0},
                          });
    EXPECT_EQ(calculator.registers()[0], 2.0);
    EXPECT_EQ(calculator.registers()[1], 6.0);
    EXPECT_EQ(calculator.registers()[2], 0.0);
    EXPECT_TRUE(std::signbit(calculator.ans())) << "ans keeps the sign of a negative zero";
}

TEST(Calculator, StartsFromTheOptions) {
    Options options;
    options.x = 3;
    options.y = 4;
    options.use_registers = true;
    options.registers[25] = 10;
    Calculator calculator{options};
    run_steps(calculator, {
                              {"hypot(x, y)", true, CALC_OK, 5},
                              {"[Z] + ans", true, CALC_OK, 15},
                              {"Y = ans", true, CALC_OK, 15},
                              {"y", true, CALC_OK, 4},  // the variable y, not register Y
                          });
    EXPECT_EQ(calculator.registers()[24], 15.0);
}

TEST(Calculator, ArgumentsAreExpressionsAsTheyStand) {
    Calculator calculator{Options{}};
    EXPECT_EQ(calculator.evaluate("1+1").value, 2.0);
    EXPECT_EQ(calculator.evaluate("A = 1").code, CALC_ERR_SYNTAX);
    EXPECT_EQ(calculator.evaluate("ans").code, CALC_ERR_SYNTAX);
    EXPECT_EQ(calculator.evaluate("# no comment").code, CALC_ERR_SYNTAX);
    EXPECT_EQ(calculator.evaluate("").code, CALC_OK);
    EXPECT_EQ(calculator.evaluate(std::string("1+\0 5", 5)).code, CALC_ERR_SYNTAX);
}

}  // namespace
}  // namespace quorvex_cli
