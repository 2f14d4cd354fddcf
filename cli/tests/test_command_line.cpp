// SPDX-License-Identifier: MIT
// The command's option parser: every spelling of every option, where the
// options end, and what is refused with which message.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "command_line.h"

namespace quorvex_cli {
namespace {

ParseResult parse(std::vector<const char *> args) {
    args.insert(args.begin(), "quorvex");
    return parse_command_line(static_cast<int>(args.size()), args.data());
}

std::string joined(const std::vector<const char *> &args) {
    std::string text;
    for (const char *arg : args)
        text += std::string(arg) + " ";
    return text;
}

TEST(CommandLine, ReadsOptionsThenExpressions) {
    ParseResult result =
        parse({"--x", "2.5", "--y", "-1", "--reg", "a=3", "--reg", "Z=-0.5", "x+y", "-2^2"});
    ASSERT_TRUE(result.options) << result.error;
    const Options &options = *result.options;
    EXPECT_EQ(options.x, 2.5);
    EXPECT_EQ(options.y, -1.0);
    EXPECT_TRUE(options.use_registers);
    EXPECT_EQ(options.registers[0], 3.0);
    EXPECT_EQ(options.registers[25], -0.5);
    EXPECT_EQ(options.expressions, (std::vector<std::string>{"x+y", "-2^2"}));
}

// Each spelling of an option against the field it sets.
TEST(CommandLine, ReadsEverySpellingOfEachOption) {
    struct Row {
        std::vector<const char *> args;
        double x, y;
        int base, digits;
        bool show_registers, help, version;
    };
    const Row rows[] = {
        {{"-x", "2"}, 2, 0, 10, 0, false, false, false},
        {{"-x2"}, 2, 0, 10, 0, false, false, false},
        {{"--x", "2"}, 2, 0, 10, 0, false, false, false},
        {{"--x=2"}, 2, 0, 10, 0, false, false, false},
        {{"-x", "-1.5e3"}, -1500, 0, 10, 0, false, false, false},
        {{"--x=-3", "-y", "4"}, -3, 4, 10, 0, false, false, false},
        {{"--y=+7"}, 0, 7, 10, 0, false, false, false},
        {{"-b", "16"}, 0, 0, 16, 0, false, false, false},
        {{"--base=2"}, 0, 0, 2, 0, false, false, false},
        {{"--base", "8"}, 0, 0, 8, 0, false, false, false},
        {{"-b10"}, 0, 0, 10, 0, false, false, false},
        {{"-d", "5"}, 0, 0, 10, 5, false, false, false},
        {{"--digits=17"}, 0, 0, 10, 17, false, false, false},
        {{"-s"}, 0, 0, 10, 0, true, false, false},
        {{"--show-registers"}, 0, 0, 10, 0, true, false, false},
        {{"--show"}, 0, 0, 10, 0, true, false, false},
        {{"-sb", "16"}, 0, 0, 16, 0, true, false, false},
        {{"-h"}, 0, 0, 10, 0, false, true, false},
        {{"--help"}, 0, 0, 10, 0, false, true, false},
        {{"-V"}, 0, 0, 10, 0, false, false, true},
        {{"--version"}, 0, 0, 10, 0, false, false, true},
        {{"-hV"}, 0, 0, 10, 0, false, true, true},
    };
    for (const Row &row : rows) {
        ParseResult result = parse(row.args);
        ASSERT_TRUE(result.options) << joined(row.args) << ": " << result.error;
        const Options &options = *result.options;
        EXPECT_EQ(options.x, row.x) << joined(row.args);
        EXPECT_EQ(options.y, row.y) << joined(row.args);
        EXPECT_EQ(options.base, row.base) << joined(row.args);
        EXPECT_EQ(options.digits, row.digits) << joined(row.args);
        EXPECT_EQ(options.show_registers, row.show_registers) << joined(row.args);
        EXPECT_EQ(options.help, row.help) << joined(row.args);
        EXPECT_EQ(options.version, row.version) << joined(row.args);
        EXPECT_TRUE(options.expressions.empty()) << joined(row.args);
    }
}

TEST(CommandLine, RegistersFromEitherSpelling) {
    for (const std::vector<const char *> &args :
         {std::vector<const char *>{"-r", "C=5"}, {"-rC=5"}, {"--reg", "c=5"}, {"--reg=C=5"}}) {
        ParseResult result = parse(args);
        ASSERT_TRUE(result.options) << joined(args) << ": " << result.error;
        EXPECT_EQ(result.options->registers[2], 5.0) << joined(args);
        EXPECT_TRUE(result.options->use_registers) << joined(args);
    }
}

TEST(CommandLine, RegistersArePassedOnlyWhenAskedFor) {
    EXPECT_FALSE(parse({"1+1"}).options->use_registers);
    EXPECT_FALSE(parse({"-x", "1", "-b", "16"}).options->use_registers);
    EXPECT_TRUE(parse({"--show-registers", "1"}).options->use_registers);
    EXPECT_TRUE(parse({"--show-registers"}).options->expressions.empty());
}

// Where the options stop and the expressions begin.
TEST(CommandLine, EndsOptionsWhereAnExpressionStarts) {
    struct Row {
        std::vector<const char *> args;
        std::vector<std::string> expressions;
        double x;
    };
    const Row rows[] = {
        {{"--", "-x"}, {"-x"}, 0},
        {{"--", "--x"}, {"--x"}, 0},
        {{"-x", "1", "--", "-x", "--"}, {"-x", "--"}, 1},
        {{"-2^2"}, {"-2^2"}, 0},
        {{"-.5", "-x", "3"}, {"-.5", "-x", "3"}, 0},
        {{"-(1)"}, {"-(1)"}, 0},
        {{"-[A]"}, {"-[A]"}, 0},
        {{"-x", "2", "x", "-x", "3"}, {"x", "-x", "3"}, 2},
        {{"-"}, {"-"}, 0},
        {{"1", "--"}, {"1", "--"}, 0},
        {{}, {}, 0},
    };
    for (const Row &row : rows) {
        ParseResult result = parse(row.args);
        ASSERT_TRUE(result.options) << joined(row.args) << ": " << result.error;
        EXPECT_EQ(result.options->expressions, row.expressions) << joined(row.args);
        EXPECT_EQ(result.options->x, row.x) << joined(row.args);
    }
}

TEST(CommandLine, RefusesBadOptionsWithAMessage) {
    struct Row {
        std::vector<const char *> args;
        const char *error;
    };
    const Row rows[] = {
        {{"--x"}, "option --x needs a value"},
        {{"-x"}, "option -x needs a value"},
        {{"-sx"}, "option -x needs a value"},
        {{"--x", "abc"}, "option --x wants a number, not 'abc'"},
        {{"-y", "1,5"}, "option -y wants a number, not '1,5'"},
        {{"--y", ""}, "option --y wants a number, not ''"},
        {{"--x", "1.5.2"}, "option --x wants a number, not '1.5.2'"},
        {{"--reg", "A"}, "option --reg wants L=V with L a letter A to Z and V a number, not 'A'"},
        {{"-r", "A="}, "option -r wants L=V with L a letter A to Z and V a number, not 'A='"},
        {{"--reg", "1=2"},
         "option --reg wants L=V with L a letter A to Z and V a number, not '1=2'"},
        {{"--reg", "AB=2"},
         "option --reg wants L=V with L a letter A to Z and V a number, not 'AB=2'"},
        {{"--reg", "A=x"},
         "option --reg wants L=V with L a letter A to Z and V a number, not 'A=x'"},
        {{"--reg", "\xC4=1"},
         "option --reg wants L=V with L a letter A to Z and V a number, not '\xC4=1'"},
        {{"-b", "10h"}, "option -b wants 2, 8, 10 or 16, not '10h'"},
        {{"--base=3"}, "option --base wants 2, 8, 10 or 16, not '3'"},
        {{"--base", ""}, "option --base wants 2, 8, 10 or 16, not ''"},
        {{"-d", "0"}, "option -d wants a whole number from 1 to 17, not '0'"},
        {{"--digits=18"}, "option --digits wants a whole number from 1 to 17, not '18'"},
        {{"--digits", "2.5"}, "option --digits wants a whole number from 1 to 17, not '2.5'"},
        {{"--frobnicate"},
         "unknown option --frobnicate (put -- before an expression that starts with -)"},
        {{"--frob=1"}, "unknown option --frob (put -- before an expression that starts with -)"},
        {{"-q"}, "unknown option -q (put -- before an expression that starts with -)"},
        {{"-sin(1)"}, "unknown option -i (put -- before an expression that starts with -)"},
        {{"--help=1"}, "option --help takes no value"},
        {{"--show-registers=yes"}, "option --show-registers takes no value"},
        {{"-s", "--version=2"}, "option --version takes no value"},
    };
    for (const Row &row : rows) {
        ParseResult result = parse(row.args);
        EXPECT_FALSE(result.options) << joined(row.args);
        EXPECT_EQ(result.error, row.error) << joined(row.args);
    }
}

TEST(CommandLine, NumbersIgnoreTheLocale) {
    const char *active = std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(parse_number("1.5"), 1.5);
    EXPECT_EQ(parse_number("+2e3"), 2000.0);
    EXPECT_EQ(parse_number("1,5"), std::nullopt);
    EXPECT_EQ(parse_number("+"), std::nullopt);
    EXPECT_EQ(parse({"-x", "1.5"}).options->x, 1.5);
    std::setlocale(LC_ALL, "C");
    if (!active)
        GTEST_SKIP() << "de_DE.UTF-8 is not installed: checked under the C locale only";
}

// The help is the command's manual: each option and each part of its
// behaviour is named in it.
TEST(CommandLine, HelpNamesEveryOptionAndForm) {
    const std::string help = kHelp;
    for (const char *text :
         {"-x, --x=X", "-y, --y=Y", "-r, --reg=L=V", "-s, --show-registers", "-b, --base=N",
          "-d, --digits=N", "-h, --help", "-V, --version", "--  ", "L = EXPR, [L] = EXPR", "ans",
          "# comment", "$XDG_STATE_HOME/quorvex/history", "~/.local/state/quorvex/history", "Tab",
          "Ctrl+D", "quorvex: INPUT: MEANING (error CODE)", "negative zero", "\n  3  "}) {
        EXPECT_NE(help.find(text), std::string::npos) << text;
    }
    std::size_t start = 0;
    while (start < help.size()) {
        std::size_t end = help.find('\n', start);
        EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
        start = end + 1;
    }
    EXPECT_EQ(help.rfind(kUsage, 0), 0u);
}

}  // namespace
}  // namespace quorvex_cli
