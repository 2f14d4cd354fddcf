// SPDX-License-Identifier: MIT
// The quorvex command end to end: output, error lines and exit status.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <string>
#include <vector>

#include "quorvex_version.h"
#include "run_command.h"

namespace quorvex_test {
namespace {

TEST(QuorvexCommand, EvaluatesArguments) {
    struct Row {
        std::vector<std::string> args;
        int status;
        const char *out;
        std::string err;
    };
    const Row rows[] = {
        {{"1+2"}, 0, "3\n", ""},
        {{"0.1+0.2", "-2^2"}, 0, "0.30000000000000004\n4\n", ""},
        {{"-2^2", "-x", "--x"}, 1, "4\n0\n\n", "quorvex: --x: syntax error (error -1)\n"},
        {{"--x", "3.5", "x*2"}, 0, "7\n", ""},
        {{"-x", "3.5", "-y", "1", "x-y"}, 0, "2.5\n", ""},
        {{"--x=1", "--y=2", "x-y"}, 0, "-1\n", ""},
        {{"1/0"}, 1, "\n", "quorvex: 1/0: division by zero (error -2)\n"},
        {{"1", "sqrt(-1)", "2"},
         1,
         "1\n\n2\n",
         "quorvex: sqrt(-1): argument outside the domain (error -9)\n"},
        {{"[A]"},
         1,
         "\n",
         "quorvex: [A]: not a register [A] to [Z], or no register set yet (error -4)\n"},
        {{"--reg", "A=4", "[A]*2"}, 0, "8\n", ""},
        {{"-r", "a=4", "-r", "B=0.5", "[A]*[B]"}, 0, "2\n", ""},
        {{"--", "-1"}, 0, "-1\n", ""},
        {{"--", "-x"}, 0, "0\n", ""},
        {{"-0", "0*-1"}, 0, "0\n0\n", ""},
        {{"-b", "16", "255", "2^32", "-10", "0.5"}, 0, "0FFh\n4294967296\n-0Ah\n0.5\n", ""},
        {{"--base=2", "10"}, 0, "1010b\n", ""},
        {{"--base", "8", "0FFh"}, 0, "377o\n", ""},
        {{"-d", "4", "pi", "2/3"}, 0, "3.142\n0.6667\n", ""},
        {{"A = 1"}, 1, "\n", "quorvex: A = 1: syntax error (error -1): unknown name \"A\"\n"},
        {{std::string(40, '9')},
         1,
         "\n",
         "quorvex: 9999999999999999999999999999999999999999: name or number longer than 33 "
         "characters (error -11)\n"},
        {{std::string(70, '1') + "+"},
         1,
         "\n",
         "quorvex: " + std::string(57, '1') +
             "...: name or number longer than 33 characters (error -11)\n"},
    };
    for (const Row &row : rows) {
        CommandRun result = run_command(row.args);
        EXPECT_EQ(result.status, row.status) << joined(row.args);
        EXPECT_EQ(result.out, row.out) << joined(row.args);
        EXPECT_EQ(result.err, row.err) << joined(row.args);
    }
}

TEST(QuorvexCommand, ReadsCalculatorLinesFromStandardInput) {
    CommandRun result = run_command({}, "1+1\n2*3\r\n\n1/0\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "2\n6\n\n");
    EXPECT_EQ(result.err, "quorvex: 1/0: division by zero (error -2)\n");
    result = run_command({}, std::string("1+\0 5\n7\n", 8));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "\n7\n");
    EXPECT_EQ(result.err, "quorvex: 1+? 5: syntax error (error -1)\n");
    // C1 controls, raw and UTF-8 encoded, reach the terminal as '?' too.
    result = run_command({"1\x9B"
                          "31m+\xC2\x9D"
                          "0;x\xC2\x9C",
                          "\xE3\x81\x82"});
    EXPECT_EQ(result.err, "quorvex: 1?31m+?0;x?: syntax error (error -1)\n"
                          "quorvex: \xE3\x81\x82: syntax error (error -1)\n");
    result = run_command({}, "A = 3\nB = [A]^2\nans + [A]\n[a]=ans\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "3\n9\n12\n12\n");
    result = run_command({}, "7");  // a last line without its newline
    EXPECT_EQ(result.out, "7\n");
}

// Every input gives one line of output in step with it, so that the input
// and the output pair up line by line; blank and comment lines are no input.
TEST(QuorvexCommand, KeepsOutputInStepWithTheInputs) {
    const std::vector<std::pair<std::string, std::string>> inputs = {
        {"1+2", "3"},         {"A = 10", "10"},     {"1/0", ""},
        {"[A] * ans", "100"}, {"sin", ""},          {"  ans / 4  # a quarter", "25"},
        {"(1", ""},           {"B = sqrt(-1)", ""}, {"[B]", "0"},
        {"0FFh + 1", "256"},  {"-0", "0"},          {"1E+309", ""},
        {"ANS - 1", "-1"},
    };
    std::string text = "# a mixed file\n\n";
    std::string expected;
    for (const auto &[input, output] : inputs) {
        text += input + "\n\n";
        expected += output + "\n";
    }
    CommandRun result = run_command({"-s"}, text);
    EXPECT_EQ(result.status, 1);
    std::string registers;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        registers += std::string(1, letter) + (letter == 'A' ? " = 10\n" : " = 0\n");
    EXPECT_EQ(result.out, expected + registers);
    EXPECT_EQ(result.err, "quorvex: 1/0: division by zero (error -2)\n"
                          "quorvex: sin: wrong or missing arguments of a function (error -8)\n"
                          "quorvex: (1: unbalanced parentheses (error -3)\n"
                          "quorvex: B = sqrt(-1): argument outside the domain (error -9)\n"
                          "quorvex: 1E+309: exponent out of range (error -7)\n");
}

// Hints ride on the error line: stdout keeps one line per input.
TEST(QuorvexCommand, ErrorLinesNameTheUnknownWord) {
    const std::string deep(300, '(');
    CommandRun result = run_command({}, "sqr(2)\nsqrt(4)\nB = kilos\n" + deep + "1\natan2(1)\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "\n2\n\n\n\n");
    EXPECT_EQ(result.err,
              "quorvex: sqr(2): syntax error (error -1): unknown name \"sqr\"; did you mean "
              "\"sqrt\"?\n"
              "quorvex: B = kilos: syntax error (error -1): unknown name \"kilos\"; did you mean "
              "\"kilo\"?\n"
              "quorvex: " +
                  std::string(57, '(') +
                  "...: nests deeper than 256 levels (error -3)\n"
                  "quorvex: atan2(1): wrong or missing arguments of a function (error -8)\n");
}

TEST(QuorvexCommand, ListsTheNames) {
    struct Row {
        std::vector<std::string> args;
        int status;
        std::string out;
        std::string err;
    };
    const Row rows[] = {
        {{"--list", "sqrt"},
         0,
         "sqrt(x): square root of x. Domain: x >= 0. Codes: -9 for x < 0.\n",
         ""},
        {{"-l", "BESSEL"},
         0,
         "bessel1(n, x): Bessel function of the first kind J_n(x), n cut to a whole number. "
         "Domain: every n and x. Codes: -10 where the value is below the smallest double (high "
         "orders).\n"
         "bessel2(n, x): Bessel function of the second kind Y_n(x), n cut to a whole number. "
         "Domain: x > 0. Codes: -9 for x <= 0, -10 on overflow.\n",
         ""},
        {{"--list", "sqrx"},
         1,
         "",
         "quorvex: --list sqrx: no name begins with \"sqrx\"; did you mean \"sqrt\"?\n"},
        {{"--list", "a", "b"}, 2, "", ""},
    };
    for (const Row &row : rows) {
        CommandRun result = run_command(row.args);
        EXPECT_EQ(result.status, row.status) << joined(row.args);
        EXPECT_EQ(result.out, row.out) << joined(row.args);
        if (row.status != 2) {
            EXPECT_EQ(result.err, row.err) << joined(row.args);
        }
    }
    CommandRun all = run_command({"--list"});
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 122);
    for (const char *line : {"\nusgallon = 3.78543 l: ", "\npi = 3.141592653589793: pi.\n",
                             "\nlequ(n): ", "\njuliandate(year, month, day, hour, minute): "})
        EXPECT_NE(all.out.find(line), std::string::npos) << line;
}

TEST(QuorvexCommand, UsageErrorsExitWithTwo) {
    for (const std::vector<std::string> &args : {std::vector<std::string>{"--x"},
                                                 {"--x", "1,5", "1"},
                                                 {"--reg", "A"},
                                                 {"--nope", "1"},
                                                 {"-q"},
                                                 {"--base", "7", "1"},
                                                 {"--digits=0", "1"},
                                                 {"--help=1"}}) {
        CommandRun result = run_command(args);
        EXPECT_EQ(result.status, 2) << joined(args);
        EXPECT_NE(result.err.find("\nusage: quorvex"), std::string::npos) << joined(args);
        EXPECT_EQ(result.err.rfind("quorvex: ", 0), 0u) << joined(args);
        EXPECT_EQ(result.out, "") << joined(args);
    }
}

TEST(QuorvexCommand, HelpAndVersion) {
    for (const char *option : {"--help", "-h"}) {
        CommandRun help = run_command({option, "1/0"});
        EXPECT_EQ(help.status, 0) << option;
        EXPECT_EQ(help.out.rfind("usage: quorvex", 0), 0u) << option;
        EXPECT_NE(help.out.find("Exit status:"), std::string::npos) << option;
        EXPECT_EQ(help.err, "") << option;
    }
    for (const char *option : {"--version", "-V"}) {
        CommandRun version = run_command({option});
        EXPECT_EQ(version.status, 0) << option;
        EXPECT_EQ(version.out, "quorvex " QUORVEX_VERSION "\n") << option;
    }
}

// A result that cannot be written is a failure, however the output fails,
// and so is input that cannot be read.
TEST(QuorvexCommand, InputAndOutputFailuresExitWithThree) {
    struct Row {
        const char *name;
        std::vector<std::string> args;
        std::string input;
        Output output;
        Input input_kind;
        const char *message;
    };
    std::string many_lines;
    for (int i = 0; i < 20000; ++i)
        many_lines += "1+1\n";
    const Row rows[] = {
        {"full device",
         {"1+1"},
         "",
         Output::kDevFull,
         Input::kText,
         "quorvex: cannot write to standard output: No space left on device\n"},
        {"full device, lines",
         {},
         many_lines,
         Output::kDevFull,
         Input::kText,
         "quorvex: cannot write to standard output: No space left on device\n"},
        {"full device, help",
         {"--help"},
         "",
         Output::kDevFull,
         Input::kText,
         "quorvex: cannot write to standard output: No space left on device\n"},
        {"full device, failed input",
         {"1/0"},
         "",
         Output::kDevFull,
         Input::kText,
         "quorvex: 1/0: division by zero (error -2)\n"
         "quorvex: cannot write to standard output: No space left on device\n"},
        {"closed output",
         {"1+1"},
         "",
         Output::kClosed,
         Input::kText,
         "quorvex: cannot write to standard output: Bad file descriptor\n"},
        {"closed output, registers",
         {"-s"},
         "",
         Output::kClosed,
         Input::kText,
         "quorvex: cannot write to standard output: Bad file descriptor\n"},
        {"broken pipe",
         {"1+1"},
         "",
         Output::kBrokenPipe,
         Input::kText,
         "quorvex: cannot write to standard output: Broken pipe\n"},
        {"broken pipe, lines",
         {},
         many_lines,
         Output::kBrokenPipe,
         Input::kText,
         "quorvex: cannot write to standard output: Broken pipe\n"},
        {"directory as input",
         {},
         "",
         Output::kCaptured,
         Input::kDirectory,
         "quorvex: cannot read standard input: Is a directory\n"},
        {"closed input",
         {},
         "",
         Output::kCaptured,
         Input::kClosed,
         "quorvex: cannot read standard input: Bad file descriptor\n"},
    };
    for (const Row &row : rows) {
        CommandRun result = run_command(row.args, row.input, row.output, row.input_kind);
        EXPECT_EQ(result.signal, 0) << row.name;
        EXPECT_EQ(result.status, 3) << row.name;
        EXPECT_EQ(result.err, row.message) << row.name;
    }
    // Nothing to write and nothing to read is no failure.
    EXPECT_EQ(run_command({}, "", Output::kClosed).status, 0);
    EXPECT_EQ(run_command({}, "# only a comment\n", Output::kDevFull).status, 0);
}

TEST(QuorvexCommand, ShowsRegistersAfterTheEvaluation) {
    CommandRun result =
        run_command({"--reg", "A=2", "--reg", "B=1", "--reg", "C=5", "--reg", "D=1", "--reg",
                     "E=-1", "--reg", "F=1", "--show-registers", "[C]+[F]"});
    EXPECT_EQ(result.status, 0);
    std::string expected = "6\nA = 2\nB = 1\nC = 5\nD = 1\nE = -1\nF = 1\n";
    for (char letter = 'G'; letter <= 'Z'; ++letter)
        expected += std::string(1, letter) + " = 0\n";
    EXPECT_EQ(result.out, expected);
    result = run_command({"-s", "-b", "16"}, "A = 255\nB = -0\n");
    EXPECT_EQ(result.out.substr(0, 25), "0FFh\n0h\nA = 0FFh\nB = 0h\nC");
}

// 2a + b = 5 and a - b = 1, solved in place by lequ.
TEST(QuorvexCommand, ShowsALinearSolution) {
    CommandRun result =
        run_command({"--reg", "A=2", "--reg", "B=1", "--reg", "C=5", "--reg", "D=1", "--reg",
                     "E=-1", "--reg", "F=1", "--show-registers", "lequ(2)"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("\nC = 2\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\nF = 1\n"), std::string::npos) << result.out;
}

TEST(QuorvexCommand, ReadsNumbersWhateverTheLocale) {
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    CommandRun result = run_command({"--x", "1.5", "x*2", "0.25"});
    unsetenv("LC_ALL");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "3\n0.25\n");
}

}  // namespace
}  // namespace quorvex_test
