// SPDX-License-Identifier: MIT
// The two entry points: per-call rows, the completion rules, the value left
// on error and the null arguments each accepts.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "case_table.h"

namespace qv {
namespace {

using test::Case;
using test::eval;
using test::expect_cases;
using test::same_bits;

TEST(EntryPoints, FlatFormWithNullTextStoresZero) {
    double result = 7.0;
    EXPECT_EQ(bQuorvex(nullptr, nullptr, 1.0, 2.0, &result), CALC_OK);
    EXPECT_TRUE(same_bits(result, 0.0));
    EXPECT_EQ(bQuorvex(nullptr, nullptr, 1.0, 2.0, nullptr), CALC_OK);
}

TEST(EntryPoints, RecordFormWithNullTextIsLikeTheFlatForm) {
    CalcRequest request{};
    request.value = 7.0;
    EXPECT_EQ(Quorvex(&request), CALC_OK);
    EXPECT_TRUE(same_bits(request.value, 0.0));
    EXPECT_EQ(Quorvex(nullptr), CALC_ERR_SYNTAX);
}

TEST(EntryPoints, FlatFormPassesEverythingThrough) {
    double memory[26] = {4.0};
    double result = 0.0;
    EXPECT_EQ(bQuorvex("x*y+[A]", memory, 3.0, 5.0, &result), CALC_OK);
    EXPECT_EQ(result, 19.0);
    EXPECT_EQ(bQuorvex("2*3", nullptr, 0.0, 0.0, nullptr), CALC_OK);
    EXPECT_EQ(bQuorvex("1/0", nullptr, 0.0, 0.0, nullptr), CALC_ERR_DIV_ZERO);
}

TEST(EntryPoints, FailureLeavesZeroEverywhere) {
    const char *failing[] = {"1/0",    "2+3)", "(2+3",     "sqrt(-4)",
                             "10^400", "1,2",  "maxval*2", "{+,1"};
    for (const char *text : failing) {
        double result = 42.0;
        EXPECT_NE(bQuorvex(text, nullptr, 0.0, 0.0, &result), CALC_OK) << "text: " << text;
        EXPECT_TRUE(same_bits(result, 0.0)) << "text: " << text;
        CalcRequest request{};
        request.text = text;
        request.value = 42.0;
        EXPECT_NE(Quorvex(&request), CALC_OK) << "text: " << text;
        EXPECT_TRUE(same_bits(request.value, 0.0)) << "text: " << text;
    }
}

TEST(EntryPoints, CompletionRules) {
    const Case rows[] = {
        {"(1", CALC_ERR_PAREN},   {"1)", CALC_ERR_PAREN},  {"(1))", CALC_ERR_PAREN},
        {"1,2", CALC_ERR_SYNTAX}, {"2}", CALC_ERR_SYNTAX}, {"(1,", CALC_ERR_PAREN},
        {"(2}", CALC_ERR_PAREN},  {"   ", CALC_OK, 0},
    };
    expect_cases(rows);
}

TEST(EntryPoints, WorkingFieldsAreReset) {
    CalcRequest request{};
    request.text = "(1+2)*3";
    request.depth = 99;
    ASSERT_EQ(Quorvex(&request), CALC_OK);
    EXPECT_EQ(request.value, 9.0);
    EXPECT_EQ(request.depth, 0);
    EXPECT_EQ(request.cursor, nullptr);  // it pointed into the call's own frame
}

TEST(EntryPoints, VariablesFollowEachCall) {
    EXPECT_EQ(eval("x*2", 3.5).value, 7.0);
    EXPECT_EQ(eval("x*2", -1.25).value, -2.5);
    EXPECT_EQ(eval("X+Y", 1.0, 2.0).value, 3.0);
    EXPECT_EQ(eval("y", 1.0, -0.5).value, -0.5);
    EXPECT_EQ(eval("y").value, 0.0);
}

TEST(EntryPoints, LimitRowsAreSetEveryCall) {
    EXPECT_EQ(std::bit_cast<uint64_t>(eval("intmax").value), 0x41EFFFFFFFE00000u);
    EXPECT_EQ(std::bit_cast<uint64_t>(eval("maxval").value), 0x7FEFFFFFFFFFFFFFu);
    EXPECT_EQ(std::bit_cast<uint64_t>(eval("minval").value), 0x0010000000000000u);
    EXPECT_EQ(eval("intmax+1").value, 4294967296.0);
}

}  // namespace
}  // namespace qv
