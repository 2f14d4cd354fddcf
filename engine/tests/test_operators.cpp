// SPDX-License-Identifier: MIT
// The operators: splitting runs of operator characters, precedence, the
// arithmetic and errors of each operator, and the brace form's folds.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <string>

#include "case_table.h"
#include "operator_arithmetic.h"
#include "operators.h"

namespace qv {
namespace {

using test::Case;
using test::expect_cases;

TEST(OperatorScanner, SplitsRunsLongestSpellingFirst) {
    struct Row {
        const char *text;
        const char *codes;  // the codes appended, one scan_operator call each
        int consumed;       // characters the first call moved past
    };
    const Row rows[] = {
        {"<=", "3", 2},    {">=", "4", 2}, {"=<", "3", 2},   {"=>", "4", 2},  {"<<", "7", 2},
        {">>", "8", 2},    {"!=", "6", 2}, {"<>", "6", 2},   {"><", "6", 2},  {"=", "5", 1},
        {"!", "9", 1},     {"<", "1", 1},  {">", "2", 1},    {"+", "+", 1},   {"-", "-", 1},
        {"*", "*", 1},     {"/", "/", 1},  {"^", "^", 1},    {"%", "%", 1},   {"&", "&", 1},
        {"|", "|", 1},     {"~", "~", 1},  {"<-", "1-", 1},  {"*-", "*-", 1}, {"==", "55", 1},
        {" < = ", "3", 4}, {" <", "1", 2}, {"<<=", "75", 2}, {"!!", "99", 1},
    };
    for (const Row &row : rows) {
        const char *position = row.text;
        char ops[kMaxPendingOperators] = {};
        int nops = 0;
        ASSERT_EQ(scan_operator(&position, &nops, ops), CALC_OK) << "text: " << row.text;
        EXPECT_EQ(position - row.text, row.consumed) << "text: " << row.text;
        while (*position && scan_operator(&position, &nops, ops) == CALC_OK) {}
        EXPECT_EQ(std::string(ops, nops), row.codes) << "text: " << row.text;
    }
}

TEST(OperatorScanner, LeavesThePositionAloneWithoutAnOperator) {
    for (const char *text : {"1", "x", "(", ",", ""}) {
        const char *position = text;
        char ops[kMaxPendingOperators];
        int nops = 0;
        EXPECT_EQ(scan_operator(&position, &nops, ops), CALC_ERR_SYNTAX) << "text: " << text;
        EXPECT_EQ(position, text) << "text: " << text;
        EXPECT_EQ(nops, 0);
    }
}

TEST(OperatorScanner, RefusesAThirtyFirstCode) {
    const char *position = "+";
    char ops[kMaxPendingOperators];
    int nops = kMaxPendingOperators;
    EXPECT_EQ(scan_operator(&position, &nops, ops), CALC_ERR_TOO_MANY);
    EXPECT_EQ(nops, kMaxPendingOperators);
}

TEST(OperatorTable, HoldsEveryOperatorCharacterOnItsOwn) {
    for (char c : std::string("!%&*+-/<=>^|~")) {
        bool found = false;
        for (const OperatorEntry *entry = kOperatorTable; entry->spelling; ++entry)
            found = found || (entry->length == 1 && entry->spelling[0] == c);
        EXPECT_TRUE(found) << "operator character " << c;
    }
}

TEST(Operators, Arithmetic) {
    const Case rows[] = {
        {"7%3", CALC_OK, 1},
        {"-7%3", CALC_OK, -1},
        {"7%-3", CALC_OK, 1},
        {"7.5%2", CALC_OK, 1.5},
        {"1%0", CALC_ERR_DIV_ZERO},
        {"1%-0", CALC_ERR_DIV_ZERO},
        {"1/0", CALC_ERR_DIV_ZERO},
        {"1/-0", CALC_ERR_DIV_ZERO},
        {"0/0", CALC_ERR_DIV_ZERO},
        {"6/4", CALC_OK, 1.5},
        {"2*-3", CALC_OK, -6},
        {"2--3", CALC_OK, 5},
        {"1-2-3", CALC_OK, -4},
        {"8/2/2", CALC_OK, 2},
        {"0.1+0.2", CALC_OK, 0.1 + 0.2},
        {"2**3", CALC_ERR_SYNTAX},
        {"maxval*2", CALC_ERR_OVERFLOW},
        {"1e-200*1e-200", CALC_OK, 0},
    };
    expect_cases(rows);
}

TEST(Operators, Power) {
    const Case rows[] = {
        {"2^3^2", CALC_OK, 64},         {"2^-1", CALC_OK, 0.5},
        {"(-2)^3", CALC_OK, -8},        {"0^2", CALC_OK, 0},
        {"0^0", CALC_ERR_CALL},         {"0^-1", CALC_ERR_CALL},
        {"(-8)^(1/3)", CALC_ERR_CALL},  {"-2^0.5", CALC_ERR_CALL},
        {"-2^2", CALC_OK, 4},           {"10^400", CALC_ERR_OVERFLOW},
        {"10^-400", CALC_ERR_OVERFLOW}, {"2^0.5", CALC_OK, 1.4142135623730951},
        {"1+2*3^2", CALC_OK, 19},
    };
    expect_cases(rows);
}

TEST(Operators, ShiftsAndBitwise) {
    const Case rows[] = {
        {"1<<33", CALC_OK, 2},        {"1<<32", CALC_OK, 1},
        {"-1>>28", CALC_OK, 15},      {"5~3", CALC_OK, 6},
        {"-1&255", CALC_OK, 255},     {"6|9", CALC_OK, 15},
        {"4294967296|1", CALC_OK, 1}, {"1&2|4", CALC_OK, 4},
        {"1|2&4", CALC_OK, 1},        {"1~3&1", CALC_OK, 0},
        {"1+1<<1", CALC_OK, 4},       {"-1|0", CALC_OK, 4294967295.0},
        {"2.9|0", CALC_OK, 2},        {"-2.9|0", CALC_OK, 4294967294.0},
        {"1E+300|0", CALC_OK, 0},     {"1<<31", CALC_OK, 2147483648.0},
        {"1|2|4|8", CALC_OK, 15},     {"3|1~1", CALC_OK, 3},
    };
    expect_cases(rows);
}

TEST(Operators, ComparisonsAndEquality) {
    const Case rows[] = {
        {"1<2", CALC_OK, 1},         {"2<1", CALC_OK, 0},     {"1<2<3", CALC_OK, 1},
        {"3>2=1", CALC_OK, 1},       {"1=<2", CALC_OK, 1},    {"2=>1", CALC_OK, 1},
        {"1<=1", CALC_OK, 1},        {"1>=2", CALC_OK, 0},    {"1<>1", CALC_OK, 0},
        {"1><1", CALC_OK, 0},        {"1!=2", CALC_OK, 1},    {"0=-0", CALC_OK, 1},
        {"1 == 1", CALC_ERR_SYNTAX}, {"1 < = 2", CALC_OK, 1}, {"2<-1", CALC_OK, 0},
    };
    expect_cases(rows);
}

TEST(Reduce, AppliesLevelsLeftToRight) {
    double operands[] = {2, 3, 4, 5};
    char codes[] = {kAdd, kMultiply, kSubtract};
    double result = 0;
    ASSERT_EQ(reduce(&result, operands, codes, 4, 3), CALC_OK);
    EXPECT_EQ(result, 2 + 3 * 4 - 5);
}

TEST(Reduce, RefusesANotCodeBetweenOperands) {
    double operands[] = {1, 2};
    char codes[] = {kNot};
    double result = 7;
    EXPECT_EQ(reduce(&result, operands, codes, 2, 1), CALC_ERR_SYNTAX);
    const Case rows[] = {{"1 ! + 2", CALC_ERR_SYNTAX}, {"1!2", CALC_ERR_SYNTAX}};
    expect_cases(rows);
}

TEST(Reduce, StopsAtTheFirstError) {
    double operands[] = {1, 0, 0};
    char codes[] = {kDivide, kPower};
    double result = 7;
    // 0^0 binds tighter than the division, so its -9 comes first.
    EXPECT_EQ(reduce(&result, operands, codes, 3, 2), CALC_ERR_CALL);
}

TEST(Folds, ApplyFromLeftToRight) {
    const Case rows[] = {
        {"{+,1,2,3}", CALC_OK, 6},
        {"{-,10,1,2}", CALC_OK, 7},
        {"{*,2,3,4}", CALC_OK, 24},
        {"{/,8,2,2}", CALC_OK, 2},
        {"{%,7.5,2}", CALC_OK, 1.5},
        {"{^,2,3,2}", CALC_OK, 64},
        {"{&,7,14}", CALC_OK, 6},
        {"{|,1,2,4}", CALC_OK, 7},
        {"{~,5,3}", CALC_OK, 6},
        {"{+,}", CALC_OK, 0},
        {"{+,5}", CALC_OK, 5},
        {"{+ , 1 , 2}", CALC_OK, 3},
        {"{/,1,0}", CALC_ERR_DIV_ZERO},
        {"{%,1,0}", CALC_ERR_DIV_ZERO},
        {"{^,0,0}", CALC_ERR_CALL},
        {"{^,-8,0.5}", CALC_ERR_CALL},
        {"{^,10,400}", CALC_ERR_OVERFLOW},
        {"{^,10,-400}", CALC_ERR_OVERFLOW},
        {"{*,maxval,2}", CALC_ERR_OVERFLOW},
        {"{<,1,2}", CALC_ERR_SYNTAX},
        {"{<<,1,2}", CALC_ERR_SYNTAX},
        {"{+}", CALC_ERR_SYNTAX},
        {"{+,1,2", CALC_ERR_PAREN},
        {"{+,1 2,3}", CALC_OK, 15},
        {"{+,1)", CALC_ERR_PAREN},
        {"{,1}", CALC_ERR_SYNTAX},
        {"1+{*,2,3}*2", CALC_OK, 13},
    };
    expect_cases(rows);
}

TEST(Folds, KnowsExactlyTheNineFoldOperators) {
    for (char c : std::string("+-*/%^&|~"))
        EXPECT_NE(find_fold(c), nullptr) << "fold operator " << c;
    for (char c : std::string("<>=!,1x"))
        EXPECT_EQ(find_fold(c), nullptr) << "not a fold operator: " << c;
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The power operator's test of a fraction must say what modf says, for every
// kind of double: whole, fractional, huge, subnormal, infinite and NaN.
TEST(PowerDomain, FractionTestAgreesWithModf) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  -0.5,
                                  1.0,
                                  -3.0,
                                  2.5e-1,
                                  5e-324,
                                  -5e-324,
                                  1e300,
                                  -1e300,
                                  4503599627370495.5,
                                  -4503599627370495.5,
                                  4503599627370496.0,
                                  9007199254740994.0,
                                  9223372036854775808.0,
                                  -9223372036854775808.0,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 random(5);
    for (int i = 0; i < 100000; ++i)
        values.push_back(std::bit_cast<double>(random()));
    for (int i = 0; i < 100000; ++i)
        values.push_back(
            std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 60)));
    for (double d : values) {
        double whole;
        EXPECT_EQ(detail::has_fraction(d), std::modf(d, &whole) != 0.0) << std::hexfloat << d;
    }
}

}  // namespace
}  // namespace qv
