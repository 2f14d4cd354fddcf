// SPDX-License-Identifier: MIT
// How values are printed, and the error lines on standard error.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "error_lines.h"
#include "number_format.h"
#include "quorvex35.h"

namespace quorvex_cli {
namespace {

TEST(NumberFormat, PrintsEachFormat) {
    struct Row {
        double value;
        NumberFormat format;
        const char *text;
    };
    const Row rows[] = {
        {0.1 + 0.2, {}, "0.30000000000000004"},
        {1500.0, {}, "1500"},
        {1e300, {}, "1e+300"},
        {-0.5, {}, "-0.5"},
        {-0.0, {}, "0"},
        {5e-324, {}, "5e-324"},
        {-0.0, {16, 0}, "0h"},
        {-0.0, {10, 3}, "0"},
        {10.0, {2, 0}, "1010b"},
        {0.0, {2, 0}, "0b"},
        {15.0, {8, 0}, "17o"},
        {255.0, {16, 0}, "0FFh"},
        {10.0, {16, 0}, "0Ah"},
        {16.0, {16, 0}, "10h"},
        {171.0, {16, 0}, "0ABh"},
        {4294967295.0, {16, 0}, "0FFFFFFFFh"},
        {4294967295.0, {2, 0}, "11111111111111111111111111111111b"},
        {-255.0, {16, 0}, "-0FFh"},
        {-4294967295.0, {8, 0}, "-37777777777o"},
        {4294967296.0, {16, 0}, "4294967296"},
        {-4294967296.0, {16, 0}, "-4294967296"},
        {2.5, {16, 0}, "2.5"},
        {1e300, {2, 0}, "1e+300"},
        {255.0, {10, 0}, "255"},
        {1.0 / 3.0, {10, 5}, "0.33333"},
        {1.0 / 3.0, {16, 3}, "0.333"},
        {1500.0, {10, 3}, "1.5e+03"},
        {1500.0, {16, 3}, "5DCh"},
        {123456.0, {10, 17}, "123456"},
        {0.1, {10, 17}, "0.10000000000000001"},
        {-2.0 / 3.0, {10, 1}, "-0.7"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(format_number(row.value, row.format), row.text)
            << row.value << " base " << row.format.base << " digits " << row.format.digits;
}

// What the printed radix forms mean to the engine: each reads back as the
// value it was printed from.
TEST(NumberFormat, RadixFormsReadBackThroughTheEngine) {
    for (int base : {2, 8, 16}) {
        for (double value : {0.0, 1.0, 7.0, 10.0, 11.0, 14.0, 15.0, 160.0, 255.0, 3054.0, 65535.0,
                             2147483648.0, 4294967295.0, -1.0, -171.0}) {
            std::string text = format_number(value, {base, 0});
            double read = -1.0;
            ASSERT_EQ(bQuorvex(text.c_str(), nullptr, 0.0, 0.0, &read), CALC_OK) << text;
            EXPECT_EQ(read, value) << text;
        }
    }
}

TEST(NumberFormat, ShortestTextKeepsTheSignOfZeroAndReadsBack) {
    EXPECT_EQ(shortest_text(-0.0), "-0");
    for (double value :
         {0.1, -1e-7, 1e21, 1.2345678901234567e-300, 1.7976931348623157e308, 5e-324, -2.5}) {
        std::string text = shortest_text(value);
        double read = 0.0;
        ASSERT_EQ(bQuorvex(("(" + text + ")").c_str(), nullptr, 0.0, 0.0, &read), CALC_OK) << text;
        EXPECT_EQ(read, value) << text;
    }
}

TEST(ErrorLines, NamesTheInputAndTheMeaning) {
    struct Row {
        const char *input;
        int32_t code;
        const char *line;
    };
    const Row rows[] = {
        {"1+", CALC_ERR_SYNTAX, "quorvex: 1+: syntax error (error -1)"},
        {"1/0", CALC_ERR_DIV_ZERO, "quorvex: 1/0: division by zero (error -2)"},
        {"(1", CALC_ERR_PAREN, "quorvex: (1: unbalanced parentheses (error -3)"},
        {"[AB]", CALC_ERR_MEMORY,
         "quorvex: [AB]: not a register [A] to [Z], or no register set yet (error -4)"},
        {"", CALC_ERR_ALLOC, "quorvex: : out of memory (error -5)"},
        {"{+}", CALC_ERR_TOO_MANY,
         "quorvex: {+}: more than 30 operands or operators in one parenthesis level (error -6)"},
        {"1E+309", CALC_ERR_EXPONENT, "quorvex: 1E+309: exponent out of range (error -7)"},
        {"sin", CALC_ERR_ARGS, "quorvex: sin: wrong or missing arguments of a function (error -8)"},
        {"sqrt(-1)", CALC_ERR_CALL, "quorvex: sqrt(-1): argument outside the domain (error -9)"},
        {"maxval*2", CALC_ERR_OVERFLOW,
         "quorvex: maxval*2: result out of range (overflow or underflow) (error -10)"},
        {"9999", CALC_ERR_TOO_LONG,
         "quorvex: 9999: name or number longer than 33 characters (error -11)"},
        {"1", -12, "quorvex: 1: unknown error (error -12)"},
        {"a\tb\x1b[2Jc\x7f", CALC_ERR_SYNTAX, "quorvex: a b?[2Jc?: syntax error (error -1)"},
        {"caf\xC3\xA9", CALC_ERR_SYNTAX, "quorvex: caf\xC3\xA9: syntax error (error -1)"},
        // C1 controls: CSI raw and UTF-8 encoded, OSC raw.
        {"1\x9B"
         "2J+\xC2\x9B"
         "2J\x9D"
         "0;t\x9C",
         CALC_ERR_SYNTAX, "quorvex: 1?2J+?2J?0;t?: syntax error (error -1)"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(error_line(row.input, row.code), row.line) << row.input;
    std::set<std::string> meanings;
    for (int32_t code = -1; code >= -11; --code)
        meanings.insert(error_meaning(code));
    EXPECT_EQ(meanings.size(), 11u) << "each code has its own meaning";
    EXPECT_EQ(meanings.count("unknown error"), 0u);
}

TEST(ErrorLines, ShowsEveryTerminalControlAsAQuestionMark) {
    struct Row {
        std::string text;
        std::string shown;
    };
    const Row rows[] = {
        {"plain 1+2", "plain 1+2"},
        {"\t", " "},
        {std::string("\0", 1), "?"},
        {"\x01\x1B\x1F\x7F", "????"},
        {"\x80\x85\x8D\x90\x9B\x9C\x9F", "???????"},         // raw C1 bytes
        {"\xC2\x80|\xC2\x85|\xC2\x9B|\xC2\x9F", "?|?|?|?"},  // U+0080 to U+009F
        {"\xC2\xA0\xC2\xBF", "\xC2\xA0\xC2\xBF"},            // U+00A0 and beyond are characters
        {"\xC3\xA9", "\xC3\xA9"},
        // Continuation bytes from 0x80 to 0x9F inside Japanese, an en dash
        // and an emoji belong to their characters.
        {"\xE3\x81\x82\xE6\x9C\x80", "\xE3\x81\x82\xE6\x9C\x80"},
        {"\xE2\x80\x93", "\xE2\x80\x93"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        // Not characters: an overlong NUL, a lone lead byte before a C1 byte,
        // a cut sequence, an encoded surrogate and U+0085 spelt overlong.
        {"\xC0\x80", "\xC0?"},
        {"\xC2", "\xC2"},
        {"\xE3\x81", "\xE3?"},
        {"\xED\xA0\x80", "\xED\xA0?"},
        {"\xE0\x82\x85", "\xE0??"},
        {"\xF4\x90\x80\x80", "\xF4???"},
        // Latin-1 letters outside UTF-8 pass; the C1 byte after one does not.
        {"caf\xE9", "caf\xE9"},
        {"\xE9\x9B", "\xE9?"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(terminal_safe(row.text), row.shown) << ::testing::PrintToString(row.text);
    // Alone, a byte from 0x00 to 0x1F or 0x7F to 0x9F becomes one '?' (a
    // tab a blank), and every other byte stays.
    for (int byte = 0; byte < 0x100; ++byte) {
        const std::string alone(1, static_cast<char>(byte));
        const bool control = byte < 0x20 || (byte >= 0x7F && byte <= 0x9F);
        EXPECT_EQ(terminal_safe(alone), control ? (byte == '\t' ? " " : "?") : alone) << byte;
    }
}

TEST(ErrorLines, CutsTheInputToSixtyCharacters) {
    const std::string sixty(60, '7');
    EXPECT_EQ(error_line(sixty, -11),
              "quorvex: " + sixty + ": name or number longer than 33 characters (error -11)");
    const std::string long_input = std::string(57, '1') + "+2345";
    EXPECT_EQ(error_line(long_input, -1),
              "quorvex: " + std::string(57, '1') + "...: syntax error (error -1)");
    const std::string huge(100000, 'x');
    EXPECT_EQ(error_line(huge, -1).size(),
              std::string("quorvex: : syntax error (error -1)").size() + 60);
}

}  // namespace
}  // namespace quorvex_cli
