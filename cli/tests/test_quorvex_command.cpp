// The quorvex command end to end: output, error lines and exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

std::string quoted(const std::string &arg) {
    std::string text = "'";
    for (char c : arg)
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

std::string slurp(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the command with these arguments and this standard input.
CommandRun run(const std::vector<std::string> &args, const std::string &input = "") {
    char directory[] = "/tmp/quorvex_cli_XXXXXX";
    if (!mkdtemp(directory))
        return {-1, "", "mkdtemp failed"};
    const std::string base = directory;
    std::ofstream(base + "/in", std::ios::binary) << input;
    std::string command = quoted(QUORVEX_COMMAND);
    for (const std::string &arg : args)
        command.append(" ").append(quoted(arg));
    command += " <" + base + "/in >" + base + "/out 2>" + base + "/err";
    int raw = std::system(command.c_str());
    CommandRun result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(base + "/out"), slurp(base + "/err")};
    for (const char *name : {"/in", "/out", "/err"})
        std::remove((base + name).c_str());
    rmdir(directory);
    return result;
}

TEST(QuorvexCommand, EvaluatesArguments) {
    struct Row {
        std::vector<std::string> args;
        int status;
        const char *out;
        const char *err;
    };
    const Row rows[] = {
        {{"1+2"}, 0, "3\n", ""},
        {{"0.1+0.2", "-2^2"}, 0, "0.30000000000000004\n4\n", ""},
        {{"--x", "3.5", "x*2"}, 0, "7\n", ""},
        {{"--x", "1", "--y", "2", "x-y"}, 0, "-1\n", ""},
        {{"1/0"}, 1, "", "error -2 CALC_ERR_DIV_ZERO\n"},
        {{"1", "sqrt(-1)", "2"}, 1, "1\n2\n", "error -9 CALC_ERR_CALL\n"},
        {{"[A]"}, 1, "", "error -4 CALC_ERR_MEMORY\n"},
        {{"--reg", "A=4", "[A]*2"}, 0, "8\n", ""},
        {{"--", "-1"}, 0, "-1\n", ""},
        {{std::string(40, '9')}, 1, "", "error -11 CALC_ERR_TOO_LONG\n"},
    };
    for (const Row &row : rows) {
        CommandRun result = run(row.args);
        std::string text;
        for (const std::string &arg : row.args)
            text += arg + " ";
        EXPECT_EQ(result.status, row.status) << "arguments: " << text;
        EXPECT_EQ(result.out, row.out) << "arguments: " << text;
        EXPECT_EQ(result.err, row.err) << "arguments: " << text;
    }
}

TEST(QuorvexCommand, ReadsLinesFromStandardInput) {
    CommandRun result = run({}, "1+1\n2*3\r\n\n1/0\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "2\n6\n0\n");
    EXPECT_EQ(result.err, "error -2 CALC_ERR_DIV_ZERO\n");
    result = run({}, std::string("1+\0 5\n7\n", 8));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "7\n");
    EXPECT_EQ(result.err, "error -1 CALC_ERR_SYNTAX\n");
}

TEST(QuorvexCommand, UsageErrorsExitWithTwo) {
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"--x"}, {"--x", "1,5", "1"}, {"--reg", "A"}, {"--nope", "1"}}) {
        CommandRun result = run(args);
        EXPECT_EQ(result.status, 2) << args[0];
        EXPECT_NE(result.err.find("usage: quorvex"), std::string::npos) << args[0];
        EXPECT_EQ(result.out, "") << args[0];
    }
    CommandRun help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: quorvex"), std::string::npos);
}

TEST(QuorvexCommand, ShowsRegistersAfterTheEvaluation) {
    CommandRun result = run({"--reg", "A=2", "--reg", "B=1", "--reg", "C=5", "--reg", "D=1", "--reg", "E=-1",
                      "--reg", "F=1", "--show-registers", "[C]+[F]"});
    EXPECT_EQ(result.status, 0);
    std::string expected = "6\nA = 2\nB = 1\nC = 5\nD = 1\nE = -1\nF = 1\n";
    for (char letter = 'G'; letter <= 'Z'; ++letter)
        expected += std::string(1, letter) + " = 0\n";
    EXPECT_EQ(result.out, expected);
}

// 2a + b = 5 and a - b = 1, solved in place by lequ.
TEST(QuorvexCommand, ShowsALinearSolution) {
    CommandRun result = run({"--reg", "A=2", "--reg", "B=1", "--reg", "C=5", "--reg", "D=1", "--reg", "E=-1",
                      "--reg", "F=1", "--show-registers", "lequ(2)"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("\nC = 2\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\nF = 1\n"), std::string::npos) << result.out;
}

TEST(QuorvexCommand, ReadsNumbersWhateverTheLocale) {
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    CommandRun result = run({"--x", "1.5", "x*2", "0.25"});
    unsetenv("LC_ALL");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "3\n0.25\n");
}

}  // namespace
