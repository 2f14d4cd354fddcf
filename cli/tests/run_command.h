// SPDX-License-Identifier: MIT
// Runs the built quorvex command as a process, with its standard streams
// set up as a test needs them: a text or something unreadable as input,
// output captured or sent somewhere it cannot be written.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quorvex_test {

enum class Input { kText, kDirectory, kClosed };
enum class Output { kCaptured, kDevFull, kClosed, kBrokenPipe };

struct CommandRun {
    int status;       // exit status, or -1 when the process did not exit
    int signal;       // the signal that ended it, 0 when it exited
    std::string out;  // empty unless the output was captured
    std::string err;
};

inline std::string slurp(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline CommandRun run_command(const std::vector<std::string> &args, const std::string &input = "",
                              Output output = Output::kCaptured, Input input_kind = Input::kText) {
    char directory[] = "/tmp/quorvex_cli_XXXXXX";
    if (!mkdtemp(directory))
        return {-1, 0, "", "mkdtemp failed"};
    const std::string base = directory;
    std::ofstream(base + "/in", std::ios::binary) << input;
    int pipe_ends[2] = {-1, -1};
    if (output == Output::kBrokenPipe) {
        if (pipe(pipe_ends) != 0)
            return {-1, 0, "", "pipe failed"};
        close(pipe_ends[0]);  // no reader is left: every write meets a broken pipe
    }
    std::vector<std::string> argv_text = {QUORVEX_COMMAND};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &arg : argv_text)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t child = fork();
    if (child == 0) {
        // The command must cope with SIGPIPE as a shell would leave it.
        std::signal(SIGPIPE, SIG_DFL);
        // Every file is open before a standard descriptor is closed, so that
        // none of them can take the place of the one closed.
        int in = -1;
        if (input_kind == Input::kText)
            in = open((base + "/in").c_str(), O_RDONLY);
        else if (input_kind == Input::kDirectory)
            in = open(directory, O_RDONLY | O_DIRECTORY);
        int out = -1;
        if (output == Output::kCaptured)
            out = open((base + "/out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        else if (output == Output::kDevFull)
            out = open("/dev/full", O_WRONLY);
        else if (output == Output::kBrokenPipe)
            out = pipe_ends[1];
        int err = open((base + "/err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(err, 2);
        if (in >= 0)
            dup2(in, 0);
        else
            close(0);
        if (out >= 0)
            dup2(out, 1);
        else
            close(1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (pipe_ends[1] >= 0)
        close(pipe_ends[1]);
    int raw = 0;
    waitpid(child, &raw, 0);
    CommandRun result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, WIFSIGNALED(raw) ? WTERMSIG(raw) : 0,
                      slurp(base + "/out"), slurp(base + "/err")};
    for (const char *name : {"/in", "/out", "/err"})
        std::remove((base + name).c_str());
    rmdir(directory);
    return result;
}

inline std::string joined(const std::vector<std::string> &args) {
    std::string text;
    for (const std::string &arg : args)
        text += arg + " ";
    return text;
}

}  // namespace quorvex_test
