// SPDX-License-Identifier: MIT
// The locale-free conversions at their edges: strtod's own results, 32-bit
// limiting of strtoul, and an atoi that saturates instead of overflowing.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

#include "c_numbers.h"

namespace qv {
namespace {

TEST(CNumbers, StrtodResults) {
    struct Row {
        const char *text;
        double value;
        int consumed;
    };
    const Row rows[] = {
        {"1.5", 1.5, 3},    {".5", 0.5, 2},          {"1.", 1.0, 2},
        {"1e-324", 0.0, 6}, {"1e-320", 1e-320, 6},   {"1.2.3", 1.2, 3},
        {".", 0.0, 0},      {"2E+308", HUGE_VAL, 6}, {"4.9406564584124654E-324", 5e-324, 23},
        {"0.1", 0.1, 3},
    };
    for (const Row &row : rows) {
        const char *end = nullptr;
        EXPECT_EQ(c_strtod(row.text, &end), row.value) << "text: " << row.text;
        EXPECT_EQ(end - row.text, row.consumed) << "text: " << row.text;
    }
}

TEST(CNumbers, UnsignedIsLimitedTo32Bits) {
    struct Row {
        const char *text;
        int radix;
        uint32_t value;
    };
    const Row rows[] = {
        {"101", 2, 5},
        {"777", 8, 511},
        {"255", 10, 255},
        {"FFFFFFFF", 16, 0xFFFFFFFFu},
        {"100000000", 16, 0xFFFFFFFFu},
        {"99999999999999999999999", 10, 0xFFFFFFFFu},
        {"0", 16, 0},
    };
    for (const Row &row : rows) {
        const char *end = nullptr;
        EXPECT_EQ(c_strtou32(row.text, row.radix, &end), row.value) << "text: " << row.text;
        EXPECT_EQ(static_cast<size_t>(end - row.text), std::strlen(row.text))
            << "text: " << row.text;
    }
}

TEST(CNumbers, AtoiSaturates) {
    struct Row {
        const char *text;
        int value;
    };
    const Row rows[] = {
        {"+308", 308},
        {"-324", -324},
        {"", 0},
        {"+", 0},
        {"+-3", 0},
        {"12x", 12},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
        {"-2147483648", INT_MIN},
    };
    for (const Row &row : rows)
        EXPECT_EQ(c_atoi(row.text), row.value) << "text: " << row.text;
}

}  // namespace
}  // namespace qv
