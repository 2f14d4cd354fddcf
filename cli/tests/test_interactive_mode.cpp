// SPDX-License-Identifier: MIT
// The interactive mode through a pseudo-terminal, as a user at a terminal
// meets it: the prompt, answers, completion, history and Ctrl+D.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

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

    const std::string &seen() const { return output_; }

private:
    int master_ = -1;
    pid_t child_ = -1;
    bool exited_ = false;
    std::string output_;
    std::size_t consumed_ = 0;
};

std::string slurp(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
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

}  // namespace
