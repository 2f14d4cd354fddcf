// The command's option parsing, number reading and output forms.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <vector>

#include "command_line.h"
#include "number_format.h"
#include "quorvex35.h"
#include "result_names.h"

namespace quorvex_cli {
namespace {

ParseResult parse(std::vector<const char *> args) {
    args.insert(args.begin(), "quorvex");
    return parse_command_line(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ReadsOptionsThenExpressions) {
    ParseResult result = parse({"--x", "2.5", "--y", "-1", "--reg", "a=3", "--reg", "Z=-0.5", "x+y", "-2^2"});
    ASSERT_TRUE(result.options) << result.error;
    const Options &options = *result.options;
    EXPECT_EQ(options.x, 2.5);
    EXPECT_EQ(options.y, -1.0);
    EXPECT_TRUE(options.use_registers);
    EXPECT_EQ(options.registers[0], 3.0);
    EXPECT_EQ(options.registers[25], -0.5);
    EXPECT_EQ(options.expressions, (std::vector<std::string>{"x+y", "-2^2"}));
}

TEST(CommandLine, RegistersArePassedOnlyWhenAskedFor) {
    EXPECT_FALSE(parse({"1+1"}).options->use_registers);
    EXPECT_TRUE(parse({"--show-registers", "1"}).options->use_registers);
    EXPECT_TRUE(parse({"--show-registers"}).options->expressions.empty());
}

TEST(CommandLine, DoubleDashEndsTheOptions) {
    ParseResult result = parse({"--", "--x"});
    ASSERT_TRUE(result.options);
    EXPECT_EQ(result.options->expressions, std::vector<std::string>{"--x"});
}

TEST(CommandLine, RefusesBadOptions) {
    const std::vector<std::vector<const char *>> rows = {
        {"--x"},          {"--x", "abc"},    {"--x", "1,5"},  {"--y", ""},        {"--reg", "A"},
        {"--reg", "A="},  {"--reg", "1=2"},  {"--reg", "AB=2"}, {"--reg", "A=x"}, {"--frobnicate"},
        {"--x", "1.5.2"}, {"--reg", "\xC4=1"},
    };
    for (const auto &row : rows) {
        ParseResult result = parse(row);
        std::string text;
        for (const char *arg : row)
            text += std::string(arg) + " ";
        EXPECT_FALSE(result.options) << "arguments: " << text;
        EXPECT_FALSE(result.error.empty()) << "arguments: " << text;
    }
}

TEST(CommandLine, NumbersIgnoreTheLocale) {
    const char *active = std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(parse_number("1.5"), 1.5);
    EXPECT_EQ(parse_number("+2e3"), 2000.0);
    EXPECT_EQ(parse_number("1,5"), std::nullopt);
    EXPECT_EQ(parse_number("+"), std::nullopt);
    std::setlocale(LC_ALL, "C");
    if (!active)
        GTEST_SKIP() << "de_DE.UTF-8 is not installed: checked under the C locale only";
}

TEST(Output, ShortestRoundTripAndNames) {
    EXPECT_EQ(format_number(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(format_number(1500.0), "1500");
    EXPECT_EQ(format_number(1e300), "1e+300");
    EXPECT_EQ(format_number(-0.5), "-0.5");
    EXPECT_STREQ(result_name(CALC_ERR_DIV_ZERO), "CALC_ERR_DIV_ZERO");
    EXPECT_STREQ(result_name(CALC_ERR_TOO_LONG), "CALC_ERR_TOO_LONG");
    EXPECT_STREQ(result_name(CALC_OK), "CALC_OK");
    EXPECT_STREQ(result_name(-12), "UNKNOWN");
}

}  // namespace
}  // namespace quorvex_cli
