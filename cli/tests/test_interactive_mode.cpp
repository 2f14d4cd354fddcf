// SPDX-License-Identifier: MIT
// The interactive mode through a pseudo-terminal, as a user at a terminal
// meets it: the prompt, answers, completion, history and Ctrl+D.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hostile_paths.h"

namespace {

constexpr auto kPatience = std::chrono::seconds(20);

// The command on the slave side of a pseudo-terminal, with a private home.
class TerminalSession {
public:
    // state_home: the value of XDG_STATE_HOME, or null to leave it unset.
    TerminalSession(const std::string &home, const char *state_home) {
        winsize size{};
        size.ws_row = 24;
        size.ws_col = 80;
        child_ = forkpty(&master_, nullptr, nullptr, &size);
        if (child_ == 0) {
            setenv("HOME", home.c_str(), 1);
            setenv("TERM", "xterm", 1);
            unsetenv("EDITRC");
            if (state_home)
                setenv("XDG_STATE_HOME", state_home, 1);
            else
                unsetenv("XDG_STATE_HOME");
            execl(QUORVEX_COMMAND, QUORVEX_COMMAND, static_cast<char *>(nullptr));
            _exit(127);
        }
    }

    ~TerminalSession() {
        if (child_ > 0 && !exited_) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
        if (master_ >= 0)
            close(master_);
    }

    bool started() const { return child_ > 0; }

    // Types keys once the line editor reads the terminal key by key. The
    // prompt can show before it does, and a Ctrl+D that the terminal takes
    // in line mode would never reach it.
    void type(const std::string &keys) {
        auto deadline = std::chrono::steady_clock::now() + kPatience;
        termios mode{};
        while (tcgetattr(master_, &mode) == 0 && (mode.c_lflag & ICANON) &&
               std::chrono::steady_clock::now() < deadline)
            usleep(1000);
        ASSERT_FALSE(mode.c_lflag & ICANON) << "the line editor never took the terminal";
        ASSERT_EQ(write(master_, keys.data(), keys.size()), ssize_t(keys.size()));
    }

    // Reads until text appears after what earlier waits consumed; returns
    // whether it did. The output read so far stays in seen().
    bool wait_for(const std::string &text) {
        auto deadline = std::chrono::steady_clock::now() + kPatience;
        for (;;) {
            std::size_t found = output_.find(text, consumed_);
            if (found != std::string::npos) {
                consumed_ = found + text.size();
                return true;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            pollfd ready{master_, POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(left.count())) <= 0)
                return false;
            char buffer[4096];
            ssize_t count = read(master_, buffer, sizeof buffer);
            if (count <= 0)
                return false;  // the command ended and the terminal closed
            output_.append(buffer, static_cast<std::size_t>(count));
        }
    }

    // Waits for the command to end; its exit status, or -1.
    int exit_status() {
        auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            char buffer[4096];
            pollfd ready{master_, POLLIN, 0};
            if (poll(&ready, 1, 50) > 0 && read(master_, buffer, sizeof buffer) > 0)
                continue;  // drain, so that the command never blocks writing
            int raw = 0;
            if (waitpid(child_, &raw, WNOHANG) == child_) {
                exited_ = true;
                return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            }
        }
        return -1;
    }

    // Ends the command with a signal, as a kill or a closed terminal would.
    void end_with(int signal) {
        kill(child_, signal);
        int raw = 0;
        waitpid(child_, &raw, 0);
        exited_ = true;
        killed_by_ = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
    }
    int killed_by() const { return killed_by_; }

    const std::string &seen() const { return output_; }

private:
    int master_ = -1;
    pid_t child_ = -1;
    bool exited_ = false;
    int killed_by_ = 0;
    std::string output_;
    std::size_t consumed_ = 0;
};

std::string slurp(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> lines_in(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::size_t count_of(const std::string &text, const std::string &part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class InteractiveMode : public ::testing::Test {
protected:
    void SetUp() override {
        char directory[] = "/tmp/quorvex_pty_XXXXXX";
        ASSERT_TRUE(mkdtemp(directory));
        home_ = directory;
    }
    void TearDown() override { std::system(("rm -rf '" + home_ + "'").c_str()); }

    std::string home_;
};

TEST_F(InteractiveMode, AnswersAtThePromptAndKeepsTheHistory) {
    const std::string state = home_ + "/state";
    {
        TerminalSession session(home_, state.c_str());
        ASSERT_TRUE(session.started());
        ASSERT_TRUE(session.wait_for("> ")) << session.seen();
        session.type("1+2\r");
        ASSERT_TRUE(session.wait_for("1+2\r\n3\r\n> ")) << session.seen();
        session.type("A = 4\r");
        ASSERT_TRUE(session.wait_for("\r\n4\r\n> ")) << session.seen();
        session.type("ans*[A]\r");
        ASSERT_TRUE(session.wait_for("\r\n16\r\n> ")) << session.seen();
        // Tab completes the only name that begins "sqr".
        session.type("sqr\t(ans)\r");
        ASSERT_TRUE(session.wait_for("\r\n4\r\n> ")) << session.seen();
        // help NAME prints the line --list gives; a wrong one says what is near.
        session.type("help sqrt\r");
        ASSERT_TRUE(session.wait_for("\r\nsqrt(x): square root of x. Domain: x >= 0. Codes: -9 "
                                     "for x < 0.\r\n> "))
            << session.seen();
        session.type("help sinus\r");
        ASSERT_TRUE(session.wait_for("quorvex: help sinus: no name begins with \"sinus\"; did "
                                     "you mean \"sin\" or \"sinh\"?\r\n> "))
            << session.seen();
        session.type("help\r");
        ASSERT_TRUE(session.wait_for("\r\nzepto = 1e-21: SI prefix, 10^-21.\r\n> "))
            << session.seen();
        // An error is a line on the terminal, with no empty result line.
        session.type("1/0\r");
        ASSERT_TRUE(session.wait_for("quorvex: 1/0: division by zero (error -2)\r\n> "))
            << session.seen();
        session.type("\x04");  // Ctrl+D
        EXPECT_EQ(session.exit_status(), 1) << session.seen();
    }
    const std::string path = state + "/quorvex/history";
    const std::string history = slurp(path);
    for (const char *line : {"1+2", "ans*[A]", "sqrt(ans)", "help", "1/0"})
        EXPECT_NE(history.find(line), std::string::npos) << line << " in " << history;
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u) << "the history is the user's alone";

    // The next session finds the last line with the up arrow.
    TerminalSession again(home_, state.c_str());
    ASSERT_TRUE(again.wait_for("> ")) << again.seen();
    // Eight lines up is the first, 1+2.
    again.type("\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A\r");
    ASSERT_TRUE(again.wait_for("\r\n3\r\n> ")) << again.seen();
    again.type("\x04");
    EXPECT_EQ(again.exit_status(), 0) << again.seen();
}

TEST_F(InteractiveMode, KeepsTheHistoryUnderHomeWithoutAStateDirectory) {
    TerminalSession session(home_, nullptr);
    ASSERT_TRUE(session.wait_for("> ")) << session.seen();
    session.type("2^10\r");
    ASSERT_TRUE(session.wait_for("\r\n1024\r\n> ")) << session.seen();
    session.type("\x04");
    EXPECT_EQ(session.exit_status(), 0) << session.seen();
    EXPECT_NE(slurp(home_ + "/.local/state/quorvex/history").find("2^10"), std::string::npos);
}

// A session killed or hung up while it writes its history, with a trim due
// half-way: the file keeps every line entered before, in order.
class InterruptedSession : public InteractiveMode, public ::testing::WithParamInterface<int> {};

TEST_P(InterruptedSession, KeepsEveryEarlierLine) {
    const std::string state = home_ + "/state";
    const std::string folder = state + "/quorvex";
    ASSERT_EQ(mkdir(state.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    std::vector<std::string> entered;
    std::string earlier;
    for (int i = 0; i < 1990; ++i) {
        entered.push_back("1+" + std::to_string(i));
        earlier += entered.back() + "\n";
    }
    quorvex_test::spill(folder + "/history", earlier);
    TerminalSession session(home_, state.c_str());
    ASSERT_TRUE(session.wait_for("> ")) << session.seen();
    for (int i = 0; i < 5; ++i) {
        entered.push_back("2+" + std::to_string(i));
        session.type(entered.back() + "\r");
        ASSERT_TRUE(session.wait_for(std::to_string(2 + i) + "\r\n> ")) << session.seen();
    }
    // More lines at once, and the signal as soon as the sixth of them is
    // entered: the session is then adding it to the file, which is due for
    // its trim, or about to.
    std::string burst;
    for (int i = 0; i < 40; ++i) {
        entered.push_back("3+" + std::to_string(i));
        burst += entered.back() + "\r";
    }
    session.type(burst);
    ASSERT_TRUE(session.wait_for("3+4\r\n7\r\n")) << session.seen();
    ASSERT_TRUE(session.wait_for("3+5\r\n")) << session.seen();
    const std::size_t answered = entered.size() - 35;
    session.end_with(GetParam());
    EXPECT_EQ(session.killed_by(), GetParam()) << session.seen();

    const std::string text = slurp(folder + "/history");
    ASSERT_FALSE(text.empty());
    const std::vector<std::string> lines = lines_in(text);
    // The file is a run of the lines entered that ends after the last
    // answered one and holds at least the kept thousand; only its last line
    // may be cut.
    ASSERT_GE(lines.size(), 1000u) << text.size();
    const auto start = std::find(entered.begin(), entered.end(), lines.front());
    ASSERT_NE(start, entered.end()) << lines.front();
    const std::size_t first = std::size_t(start - entered.begin());
    ASSERT_LE(first + lines.size(), entered.size());
    EXPECT_GE(first + lines.size(), answered);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        ASSERT_EQ(lines[i], entered[first + i]) << i;
    const std::string &last = entered[first + lines.size() - 1];
    EXPECT_EQ(last.rfind(lines.back(), 0), 0u) << lines.back() << " is not the start of " << last;
    if (text.back() == '\n') {
        EXPECT_EQ(lines.back(), last);
    }
    // The next session reads it and answers.
    TerminalSession next(home_, state.c_str());
    ASSERT_TRUE(next.wait_for("> ")) << next.seen();
    EXPECT_EQ(next.seen().find("the history file"), std::string::npos) << next.seen();
    next.type("\x1b[A\r");  // the last line again
    ASSERT_TRUE(next.wait_for("\r\n> ")) << next.seen();
    next.type("\x04");
    next.exit_status();
}

INSTANTIATE_TEST_SUITE_P(InteractiveMode, InterruptedSession, ::testing::Values(SIGKILL, SIGHUP),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(info.param == SIGKILL ? "Killed" : "HungUp");
                         });

// Whatever stands where the history belongs, the session warns once, in one
// line that names the file and the reason, answers at the prompt, and leaves
// the thing as it was.
class HostileHistoryPath : public InteractiveMode,
                           public ::testing::WithParamInterface<quorvex_test::Hostile> {};

TEST_P(HostileHistoryPath, WarnsOnceAndWorksWithoutHistory) {
    const std::string state = home_ + "/state";
    const std::string path = state + "/quorvex/history";
    ASSERT_EQ(mkdir(state.c_str(), 0700), 0);
    ASSERT_EQ(mkdir((state + "/quorvex").c_str(), 0700), 0);
    const std::string other = home_ + "/other";
    quorvex_test::spill(other, "the other file\n");
    GetParam().make(path, other);
    struct stat before {};
    ASSERT_EQ(lstat(path.c_str(), &before), 0);

    TerminalSession session(home_, state.c_str());
    const std::string warning =
        "quorvex: not using the history file " + path + ": " + GetParam().problem + "\r\n";
    ASSERT_TRUE(session.wait_for(warning)) << session.seen();
    ASSERT_TRUE(session.wait_for("> ")) << session.seen();
    session.type("1+2\r");
    ASSERT_TRUE(session.wait_for("1+2\r\n3\r\n> ")) << session.seen();
    session.type("7*6\r");
    ASSERT_TRUE(session.wait_for("7*6\r\n42\r\n> ")) << session.seen();
    session.type("\x04");
    EXPECT_EQ(session.exit_status(), 0) << session.seen();
    EXPECT_EQ(count_of(session.seen(), "the history file"), 1u) << session.seen();

    struct stat after {};
    ASSERT_EQ(lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(slurp(other), "the other file\n");
}

INSTANTIATE_TEST_SUITE_P(InteractiveMode, HostileHistoryPath,
                         ::testing::ValuesIn(quorvex_test::kHostile),
                         [](const ::testing::TestParamInfo<quorvex_test::Hostile> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace
