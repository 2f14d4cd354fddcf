// SPDX-License-Identifier: MIT
// libedit through its readline interface, which is all the session needs:
// a prompt, the history file and a completion function.
#include "interactive.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <editline/readline.h>

#include "error_lines.h"
#include "history_file.h"
#include "keyword_names.h"

namespace quorvex_cli {
namespace {

// The engine's delimiters and white space end a word; "[" and "]" too, so
// that a name right after a register completes.
char kWordBreaks[] = " \t\n!%&()*+,-/<=>^{|}~[]";

std::vector<std::string> pending_matches;

char *next_match(const char *text, int state) {
    static std::size_t next = 0;
    if (state == 0) {
        pending_matches = completions(text);
        next = 0;
    }
    if (next >= pending_matches.size())
        return nullptr;
    return strdup(pending_matches[next++].c_str());
}

char **complete(const char *text, int, int) {
    rl_attempted_completion_over = 1;  // names only, never file names
    // A function's "(" or an operator follows a name, seldom a blank.
    rl_completion_append_character = '\0';
    return rl_completion_matches(text, next_match);
}

std::string find_history_path() {
    const char *home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd *user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    return history_path(std::getenv("XDG_STATE_HOME"), home);
}

// The line editor's history, kept in the history file between sessions. A
// file that cannot be used gets one warning, and the session goes on
// without it.
class History {
public:
    explicit History(std::string path) : file_(std::move(path)) {
        stifle_history(kHistoryEntries);
        if (file_.path().empty()) {
            failed_ = true;
            return;
        }
        if (!file_.load()) {
            warn("not using");
            return;
        }
        for (const std::string &entry : file_.entries())
            add_history(entry.c_str());
    }

    void add(const std::string &line) {
        HIST_ENTRY *last =
            history_length > 0 ? history_get(history_base + history_length - 1) : nullptr;
        if (last && last->line && line == last->line)
            return;
        add_history(line.c_str());
        // Each line is in the file as soon as it is entered, so that a session
        // ended by a signal or a closed terminal keeps what was typed.
        if (!failed_ && !file_.add(line))
            warn("cannot write");
    }

private:
    void warn(const char *what) {
        failed_ = true;
        std::fprintf(stderr, "quorvex: %s the history file %s: %s\n", what,
                     terminal_safe(file_.path()).c_str(), terminal_safe(file_.problem()).c_str());
    }

    HistoryFile file_;
    bool failed_ = false;
};

}  // namespace

void run_interactive(const std::function<bool(const std::string &line)> &handle_line) {
    rl_readline_name = "quorvex";
    rl_attempted_completion_function = complete;
    rl_basic_word_break_characters = kWordBreaks;
    rl_completer_word_break_characters = kWordBreaks;
    using_history();
    History history(find_history_path());
    for (;;) {
        char *raw = readline("> ");
        if (!raw) {
            std::fputc('\n', stdout);  // the shell's prompt starts on a line of its own
            return;
        }
        std::string line = raw;
        std::free(raw);
        if (line.find_first_not_of(" \t") != std::string::npos)
            history.add(line);
        if (!handle_line(line))
            return;
    }
}

}  // namespace quorvex_cli
