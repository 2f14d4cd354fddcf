// SPDX-License-Identifier: MIT
// Names as the expression language sees them: lookup without regard to the
// case of ASCII letters, exact whole-name matches, units used by multiplying.
#include <gtest/gtest.h>

#include "case_table.h"
#include "keywords.h"

namespace qv {
namespace {

using test::Case;
using test::expect_cases;

TEST(KeywordLookup, ThroughTheEvaluator) {
    const Case rows[] = {
        {"PI", CALC_OK, 3.141592653589793},
        {"Pi", CALC_OK, 3.141592653589793},
        {"pi", CALC_OK, 3.141592653589793},
        {"KILO", CALC_OK, 1000},
        {"3*kilo", CALC_OK, 3000},
        {"kilo*3", CALC_OK, 3000},
        {"2.5*inch", CALC_OK, 2.5 * 0.0254},
        {"dminval", CALC_OK, 5e-324},
        {"E", CALC_OK, 2.718281828459045},
        {"q", CALC_ERR_SYNTAX},
        {"w", CALC_ERR_SYNTAX},
        {"sinus", CALC_ERR_SYNTAX},
        {"pie", CALC_ERR_SYNTAX},
        {"kilos", CALC_ERR_SYNTAX},
        {"p", CALC_ERR_SYNTAX},
        {"sin", CALC_ERR_ARGS},
        {"Sqrt(4)", CALC_OK, 2},
        {"SQRT (16)", CALC_OK, 4},
        {"p i", CALC_OK, 3.141592653589793},
        {"_pi", CALC_ERR_SYNTAX},
        {"pi\xE9", CALC_ERR_SYNTAX},
    };
    expect_cases(rows);
}

TEST(KeywordLookup, RegisterListFunctionsSeeTheRequest) {
    double memory[26] = {1, 2, 6};
    const Case with_registers[] = {
        {"mean(3)", CALC_OK, 3}, {"MEAN (3)", CALC_OK, 3}, {"mean", CALC_ERR_ARGS}};
    expect_cases(with_registers, 0, 0, memory);
    const Case without_registers[] = {{"mean(3)", CALC_ERR_CALL}};
    expect_cases(without_registers);
}

TEST(KeywordLookup, FoldsOnlyAsciiLetters) {
    struct Row {
        const char *token;
        const char *found;  // the row's name, or null for no keyword
    };
    const Row rows[] = {
        {"sin", "sin"},     {"SIN", "sin"},       {"sIn", "sin"},      {"atan2", "atan2"},
        {"ATAN2", "atan2"}, {"sin\xC0", nullptr}, {"\xD3IN", nullptr}, {"si", nullptr},
        {"", nullptr},      {"1", nullptr},       {"[a]", nullptr},    {"sin ", nullptr},
    };
    for (const Row &row : rows) {
        const Keyword *keyword = find_keyword(row.token);
        if (!row.found) {
            EXPECT_EQ(keyword, nullptr) << "token: " << row.token;
            continue;
        }
        ASSERT_NE(keyword, nullptr) << "token: " << row.token;
        EXPECT_STREQ(keyword->name, row.found) << "token: " << row.token;
    }
}

}  // namespace
}  // namespace qv
