// SPDX-License-Identifier: MIT
// The operand reader: numbers in every form, radix suffixes, the exponent
// continuation, memory registers and the token length limit.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "c_numbers.h"
#include "case_table.h"
#include "operand_reader.h"

namespace qv {
namespace {

using test::Case;
using test::eval;
using test::expect_cases;

TEST(OperandReader, PlainDecimals) {
    const Case rows[] = {
        {"12", CALC_OK, 12},       {".5", CALC_OK, 0.5},         {"1.", CALC_OK, 1},
        {"0.1", CALC_OK, 0.1},     {"1 000", CALC_OK, 1000},     {"1 2 + 3", CALC_OK, 15},
        {".", CALC_ERR_SYNTAX},    {"1.2.3", CALC_ERR_SYNTAX},   {"1e5", CALC_ERR_SYNTAX},
        {"0x1F", CALC_ERR_SYNTAX}, {"3kilo", CALC_ERR_SYNTAX},   {"3 kilo", CALC_ERR_SYNTAX},
        {"2pi", CALC_ERR_SYNTAX},  {"2 pi", CALC_ERR_SYNTAX},    {"1_000", CALC_ERR_SYNTAX},
        {"2(3)", CALC_ERR_SYNTAX}, {"1.5\xB0", CALC_ERR_SYNTAX}, {"1e-320", CALC_OK, 1e-320},
    };
    expect_cases(rows);
}

// Short decimals are read without the C library: every one, with up to 17
// digits and a point anywhere (or none), leading and trailing zeros included,
// must be what the C library reads, bit for bit.
TEST(OperandReader, PlainDecimalsAreTheCLibrarysBitForBit) {
    std::mt19937_64 random(20270102);
    for (int i = 0; i < 300000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 17);
        std::string text;
        for (int d = 0; d < digits; ++d)
            text += static_cast<char>('0' + random() % (random() % 4 == 0 ? 1 : 10));
        const int point = static_cast<int>(random() % (digits + 2));
        if (point <= digits)
            text.insert(static_cast<std::size_t>(point), ".");
        Token token;
        for (char c : text)
            token.append(c);
        const char *position = "";
        double read = -1.0;
        ASSERT_EQ(read_number(&token, &position, &read), CALC_OK) << text;
        const char *end = nullptr;
        const double expected = c_strtod(text.c_str(), &end);
        ASSERT_EQ(std::memcmp(&read, &expected, sizeof read), 0)
            << text << ": " << read << " against " << expected;
    }
}

TEST(OperandReader, ExponentsContinueAcrossTheirSign) {
    const Case rows[] = {
        {"1.5E+3", CALC_OK, 1500},
        {"1.5e + 3", CALC_OK, 1500},
        {"2E-3", CALC_OK, 0.002},
        {"2e+1", CALC_OK, 20},
        {"1E+308", CALC_OK, 1e308},
        {"1e-324", CALC_OK, 0},
        {"1E+309", CALC_ERR_EXPONENT},
        {"1E-325", CALC_ERR_EXPONENT},
        {"2E+308", CALC_ERR_OVERFLOW},
        {"2e-x", CALC_ERR_SYNTAX},
        {"(2e)", CALC_ERR_SYNTAX},
        {"2e", CALC_ERR_SYNTAX},
        {"2e+", CALC_ERR_SYNTAX},
        {"2e+-3", CALC_ERR_SYNTAX},
        {"1E+3+1", CALC_OK, 1001},
        {"1E+99999999999999999999", CALC_ERR_EXPONENT},
        {"1E-99999999999999999999", CALC_ERR_EXPONENT},
        {"1E+0000000000000000000000003", CALC_OK, 1000},
        {"-1E+2", CALC_OK, -100},
        {"e", CALC_OK, 2.718281828459045},
        {"e+1", CALC_OK, 2.718281828459045 + 1},
    };
    expect_cases(rows);
}

TEST(OperandReader, RadixSuffixes) {
    const Case rows[] = {
        {"1011b", CALC_OK, 11},
        {"101B", CALC_OK, 5},
        {"777O", CALC_OK, 511},
        {"17o", CALC_OK, 15},
        {"255D", CALC_OK, 255},
        {"0FFh", CALC_OK, 255},
        {"ffh", CALC_OK, 255},
        {"FFFFFFFFH", CALC_OK, 4294967295.0},
        {"100000000H", CALC_OK, 4294967295.0},
        {"12B", CALC_ERR_SYNTAX},
        {"1FG", CALC_ERR_SYNTAX},
        {"8O", CALC_ERR_SYNTAX},
        {"h", CALC_ERR_SYNTAX},
        {"B", CALC_ERR_SYNTAX},
        {"1.5H", CALC_ERR_SYNTAX},
        {"0b", CALC_OK, 0},
    };
    expect_cases(rows);
}

TEST(OperandReader, RadixOfTable) {
    struct Row {
        const char *token;
        int radix;
    };
    const Row rows[] = {
        {"101B", 2},      {"101b", 2},        {"17O", 8},        {"17o", 8},
        {"99D", 10},      {"0FFH", 16},       {"ffh", 16},       {"12B", kNoRadix},
        {"8o", kNoRadix}, {"1AD", kNoRadix},  {"H", kNoRadix},   {"", kNoRadix},
        {"12", kNoRadix}, {"1.0D", kNoRadix}, {"-1H", kNoRadix}, {"1\xC8H", kNoRadix},
    };
    for (const Row &row : rows)
        EXPECT_EQ(radix_of(row.token), row.radix) << "token: " << row.token;
}

TEST(OperandReader, MemoryReferences) {
    double memory[26];
    for (int i = 0; i < 26; ++i)
        memory[i] = 10.0 + i;
    const Case rows[] = {
        {"[A]", CALC_OK, 10},        {"[a]", CALC_OK, 10},      {"[z]", CALC_OK, 35},
        {"[ Z ]", CALC_OK, 35},      {"[A]*[B]", CALC_OK, 110}, {"-[C]", CALC_OK, -12},
        {"[AB]", CALC_ERR_MEMORY},   {"A]", CALC_ERR_MEMORY},   {"[1]", CALC_ERR_MEMORY},
        {"[A", CALC_ERR_MEMORY},     {"[]", CALC_ERR_MEMORY},   {"1[A]", CALC_ERR_SYNTAX},
        {"[\xC1]", CALC_ERR_MEMORY},
    };
    expect_cases(rows, 0, 0, memory);
    const Case without_memory[] = {
        {"[A]", CALC_ERR_MEMORY}, {"[z]+1", CALC_ERR_MEMORY}, {"[AB]", CALC_ERR_MEMORY}};
    expect_cases(without_memory);
}

TEST(OperandReader, RegisterIndexTable) {
    struct Row {
        const char *token;
        int32_t code;
        int index;
    };
    const Row rows[] = {
        {"[B]", CALC_OK, 1},          {"[c]", CALC_OK, 2},       {"[Z]", CALC_OK, 25},
        {"abc", kNotAReference, 0},   {"[", CALC_ERR_MEMORY, 0}, {"]", CALC_ERR_MEMORY, 0},
        {"[B]]", CALC_ERR_MEMORY, 0},
    };
    for (const Row &row : rows) {
        int index = -1;
        EXPECT_EQ(register_index(row.token, &index), row.code) << "token: " << row.token;
        if (row.code == CALC_OK) {
            EXPECT_EQ(index, row.index) << "token: " << row.token;
        }
    }
}

TEST(OperandReader, TokenLengthLimit) {
    const std::string digits33(33, '1');
    const std::string digits34(34, '1');
    const std::string name34(34, 'a');
    const std::string mantissa32 = "1." + std::string(29, '0') + "E";
    const std::string texts_ok[] = {digits33, digits33 + "+1", digits33 + " ", "(" + digits33 + ")",
                                    std::string(29, '0') + "1E+0"};
    for (const std::string &text : texts_ok)
        EXPECT_EQ(eval(text.c_str()).code, CALC_OK) << "text: " << text;
    const std::string too_long[] = {digits34,          name34,
                                    digits33 + "1+1",  "1" + std::string(40, ' ') + digits33,
                                    mantissa32 + "+3", std::string(30, '0') + "1E+0"};
    for (const std::string &text : too_long)
        EXPECT_EQ(eval(text.c_str()).code, CALC_ERR_TOO_LONG) << "text: " << text;
}

}  // namespace
}  // namespace qv
