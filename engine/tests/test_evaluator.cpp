// SPDX-License-Identifier: MIT
// The evaluator: levels, prefixes, the per-level limits, function calls,
// the order in which errors win, and the nesting bound.
#include <gtest/gtest.h>

#include <string>

#include "case_table.h"
#include "evaluator.h"

namespace qv {
namespace {

using test::Case;
using test::eval;
using test::expect_cases;

std::string repeated(const std::string &piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

TEST(Evaluator, EmptyLevels) {
    const Case rows[] = {
        {"", CALC_OK, 0},      {" \t\n\v\f\r", CALC_OK, 0}, {"()", CALC_OK, 0},
        {"2*()", CALC_OK, 0},  {"( )+1", CALC_OK, 1},       {"((()))", CALC_OK, 0},
        {"sin()", CALC_OK, 0}, {"max(,)", CALC_OK, 0},
    };
    expect_cases(rows);
}

TEST(Evaluator, Prefixes) {
    const Case rows[] = {
        {"-2^2", CALC_OK, 4},        {"-!0", CALC_OK, -1},      {"!-0", CALC_ERR_SYNTAX},
        {"!0+1", CALC_OK, 2},        {"!(0+1)", CALC_OK, 0},    {"+5", CALC_OK, 5},
        {"--1", CALC_ERR_SYNTAX},    {"+-1", CALC_ERR_SYNTAX},  {"!!1", CALC_ERR_SYNTAX},
        {"2--3", CALC_OK, 5},        {"2-+3", CALC_OK, -1},     {"-x^2", CALC_OK, 9},
        {"!5", CALC_OK, 0},          {"!0.0", CALC_OK, 1},      {"*2", CALC_ERR_SYNTAX},
        {"1+", CALC_ERR_SYNTAX},     {"-", CALC_ERR_SYNTAX},    {"!", CALC_ERR_SYNTAX},
        {"1 !", CALC_ERR_SYNTAX},    {"2 -(3)", CALC_OK, -1},   {"1 2", CALC_OK, 12},
        {"(1)(2)", CALC_ERR_SYNTAX}, {"(1)2", CALC_ERR_SYNTAX},
    };
    expect_cases(rows, -3.0);
}

TEST(Evaluator, ParenthesesAndLeftovers) {
    const Case rows[] = {
        {"(1", CALC_ERR_PAREN},      {"1)", CALC_ERR_PAREN},     {"(1))", CALC_ERR_PAREN},
        {")", CALC_ERR_PAREN},       {"1,2", CALC_ERR_SYNTAX},   {"2}", CALC_ERR_SYNTAX},
        {",", CALC_ERR_SYNTAX},      {"(1,2)", CALC_ERR_SYNTAX}, {"((2+3)*4)", CALC_OK, 20},
        {"(1", CALC_ERR_PAREN},      {"((1)", CALC_ERR_PAREN},   {"(1}", CALC_ERR_PAREN},
        {"{+,1,2)", CALC_ERR_PAREN},
    };
    expect_cases(rows);
}

TEST(Evaluator, ThirtyOperandsAndThirtyOperatorsPerLevel) {
    const std::string thirty = std::string("1").append(repeated("+1", 29));
    EXPECT_EQ(eval(thirty.c_str()).value, 30.0);
    EXPECT_EQ(eval((thirty + "+1").c_str()).code, CALC_ERR_TOO_MANY);
    EXPECT_EQ(eval(("(" + thirty + ")+(" + thirty + ")").c_str()).value, 60.0);
    EXPECT_EQ(eval((repeated("-(", 29) + "1" + repeated(")", 29)).c_str()).value, -1.0);
    // Thirty pending codes: a run of operators longer than that fails in the scanner.
    EXPECT_EQ(eval(std::string("1").append(repeated("+", 31)).append("1").c_str()).code,
              CALC_ERR_TOO_MANY);
    EXPECT_EQ(eval(std::string("1").append(repeated("+", 30)).append("1").c_str()).code,
              CALC_ERR_SYNTAX);
}

TEST(Evaluator, FunctionCalls) {
    const Case rows[] = {
        {"sin x", CALC_ERR_SYNTAX},     {"sin (0)", CALC_OK, 0},
        {"sin", CALC_ERR_ARGS},         {"sin+1", CALC_ERR_ARGS},
        {"atan2(1)", CALC_ERR_ARGS},    {"max(1,2,3)", CALC_ERR_ARGS},
        {"max(1;2)", CALC_ERR_SYNTAX},  {"max(1 2)", CALC_ERR_ARGS},
        {"sin(0", CALC_ERR_ARGS},       {"max(1,", CALC_ERR_ARGS},
        {"max(3, 2)*2", CALC_OK, 6},    {"max(1,2}", CALC_ERR_ARGS},
        {"S I N(0)", CALC_OK, 0},       {"hypot(max(1,3),4)", CALC_OK, 5},
        {"sin(0)(1)", CALC_ERR_SYNTAX}, {"abs(-2)+abs(-3)", CALC_OK, 5},
        {"sum(1)", CALC_ERR_CALL},
    };
    expect_cases(rows);
}

TEST(Evaluator, FirstErrorInTextOrderWins) {
    const Case rows[] = {
        {"sqrt(-1)+)", CALC_ERR_CALL},    // the call fails before the stray ')' is read
        {"1/0+sqrt(-1)", CALC_ERR_CALL},  // operands first: the call fails before the level reduces
        {"(1/0)+sqrt(-1)", CALC_ERR_DIV_ZERO}, {"1+1+1,", CALC_ERR_SYNTAX},
        {"ln(0)*1E+400", CALC_ERR_CALL},       {"1E+400*ln(0)", CALC_ERR_EXPONENT},
        {"[A]+1/0", CALC_ERR_MEMORY},          {"2^0.5^x y", CALC_ERR_SYNTAX},
        {"(1/0", CALC_ERR_DIV_ZERO},           {"(sqrt(-1)", CALC_ERR_CALL},
        {"10^400+(1/0)", CALC_ERR_DIV_ZERO},   {"(10^400)+(1/0)", CALC_ERR_OVERFLOW},
    };
    expect_cases(rows);
}

TEST(Evaluator, RangeErrorsComeOnlyFromLibraryRoutines) {
    const Case rows[] = {
        {"10^-400", CALC_ERR_OVERFLOW},
        {"scale(1,-2000)", CALC_ERR_OVERFLOW},
        {"1e-200*1e-200", CALC_OK, 0},
        {"exp(-1000)", CALC_OK, 0},
        {"minval/1E+20", CALC_OK, 2.2250738585072014e-308 / 1e20},
        {"exp(1000)", CALC_ERR_OVERFLOW},
        {"cosh(1000)", CALC_ERR_OVERFLOW},
        {"maxval+maxval", CALC_ERR_OVERFLOW},
        // The level after a failed pow starts clean.
        {"(2^0.5)+1", CALC_OK, 1.4142135623730951 + 1},
    };
    expect_cases(rows);
    EXPECT_EQ(eval("10^-400").code, CALC_ERR_OVERFLOW);
    EXPECT_EQ(eval("2^-1").code, CALC_OK);
}

TEST(Evaluator, NestingBound) {
    auto nested = [](const std::string &open, int depth, const std::string &close) {
        return repeated(open, depth) + "1" + repeated(close, depth);
    };
    struct Row {
        std::string text;
        int32_t code;
    };
    const Row rows[] = {
        {nested("(", kMaxNesting, ")"), CALC_OK},
        {nested("(", kMaxNesting + 1, ")"), CALC_ERR_PAREN},
        {nested("abs(", kMaxNesting, ")"), CALC_OK},
        {nested("abs(", kMaxNesting + 1, ")"), CALC_ERR_PAREN},
        {nested("{+,", kMaxNesting, "}"), CALC_OK},
        {nested("{+,", kMaxNesting + 1, "}"), CALC_ERR_PAREN},
        {nested("(abs({+,", kMaxNesting / 3, "}))"), CALC_OK},
        {nested("(abs({+,", kMaxNesting / 3 + 1, "}))"), CALC_ERR_PAREN},
        // Siblings do not add up: only the open levels count.
        {repeated(nested("(", kMaxNesting, ")") + "+", 20) + "1", CALC_OK},
        {std::string("(").append(nested("(", kMaxNesting, ")")), CALC_ERR_PAREN},
    };
    for (const Row &row : rows) {
        test::Outcome outcome = eval(row.text.c_str());
        EXPECT_EQ(outcome.code, row.code)
            << "text: " << row.text.substr(0, 40) << "... length " << row.text.size();
    }
    EXPECT_EQ(eval(nested("(", kMaxNesting, ")").c_str()).value, 1.0);
    // A failure deep inside leaves the counter balanced for the next call.
    EXPECT_EQ(eval((repeated("(", 200) + "1/0").c_str()).code, CALC_ERR_DIV_ZERO);
    EXPECT_EQ(eval(nested("(", kMaxNesting, ")").c_str()).code, CALC_OK);
}

TEST(Evaluator, CallKeywordReportsUnknownNames) {
    const char *position = "";
    CalcRequest request{};
    request.cursor = &position;
    EXPECT_EQ(call_keyword(&request, "sinus"), kNoKeyword);
    EXPECT_EQ(call_keyword(&request, "_pi"), kNoKeyword);
    EXPECT_EQ(call_keyword(&request, "pi"), CALC_OK);
    EXPECT_EQ(request.value, 3.141592653589793);
    EXPECT_EQ(call_keyword(&request, "sin"), CALC_ERR_ARGS);
}

}  // namespace
}  // namespace qv
