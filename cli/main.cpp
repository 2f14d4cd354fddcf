// SPDX-License-Identifier: MIT
// quorvex: a calculator on the engine, for arguments, for lines of standard
// input and, at a terminal, interactively. Exit status 0 when all inputs
// succeeded, 1 when one failed, 2 for a usage error, 3 when standard output
// could not be written or standard input could not be read.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "calculator.h"
#include "calculator_line.h"
#include "command_line.h"
#include "error_lines.h"
#include "interactive.h"
#include "line_streams.h"
#include "name_hints.h"
#include "name_list.h"
#include "number_format.h"
#include "quorvex_version.h"

namespace {

using namespace quorvex_cli;

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitInputOutput = 3;

class Session {
public:
    Session(const Options &options, bool at_prompt)
        : calculator_(options), out_(stdout, at_prompt),
          at_prompt_(at_prompt), format_{options.base, options.digits} {}

    // Prints the outcome of one input; false once standard output failed.
    bool report(std::string_view input, const std::optional<Evaluation> &result) {
        if (!result)
            return true;
        if (result->code == 0)
            return out_.write_line(format_number(result->value, format_));
        all_succeeded_ = false;
        out_.flush();  // the error line follows the results before it, wherever both go
        std::fprintf(
            stderr, "%s\n",
            explained_error_line(trimmed(input), calculator_.last_text(), result->code).c_str());
        // An empty line keeps batch output in step with the inputs; at the
        // prompt it would only push the next prompt down.
        return at_prompt_ || out_.write_line("");
    }

    // help or help NAME at the prompt; false once standard output failed.
    bool help(const std::string &topic) {
        Listing listing = help_for(topic);
        if (!listing.error.empty()) {
            out_.flush();
            std::fprintf(stderr, "quorvex: help %s: %s\n", shown_word(topic).c_str(),
                         listing.error.c_str());
        }
        for (const std::string &text : listing.lines)
            if (!out_.write_line(text))
                return false;
        return true;
    }

    bool argument(const std::string &text) { return report(text, calculator_.evaluate(text)); }
    bool line(const std::string &text) { return report(text, calculator_.enter(text)); }

    // Reads standard input to its end, or until standard output fails.
    void read_standard_input() {
        std::string text;
        for (;;) {
            LineRead read = read_line(stdin, &text);
            if (read == LineRead::kEnd)
                return;
            if (read == LineRead::kError) {
                std::fprintf(stderr, "quorvex: cannot read standard input: %s\n",
                             std::strerror(errno));
                input_failed_ = true;
                return;
            }
            if (!line(text))
                return;
        }
    }

    void show_registers() {
        const auto &registers = calculator_.registers();
        for (int i = 0; i < kRegisterCount; ++i)
            out_.write_line(std::string(1, static_cast<char>('A' + i)) + " = " +
                            format_number(registers[i], format_));
    }

    int finish() {
        if (!out_.flush()) {
            std::fprintf(stderr, "quorvex: cannot write to standard output: %s\n",
                         std::strerror(out_.error()));
            return kExitInputOutput;
        }
        if (input_failed_)
            return kExitInputOutput;
        return all_succeeded_ ? 0 : kExitFailed;
    }

    bool output_failed() const { return out_.error() != 0; }

private:
    Calculator calculator_;
    LineOutput out_;
    bool at_prompt_;
    NumberFormat format_;
    bool all_succeeded_ = true;
    bool input_failed_ = false;
};

// Prints the help, the version or the list; the exit status.
int print_text(std::string_view text) {
    LineOutput out(stdout, false);
    out.write_text(text);
    if (!out.flush()) {
        std::fprintf(stderr, "quorvex: cannot write to standard output: %s\n",
                     std::strerror(out.error()));
        return kExitInputOutput;
    }
    return 0;
}

// quorvex --list [PREFIX]; the exit status.
int print_list(const Options &options) {
    const std::string prefix = options.expressions.empty() ? "" : options.expressions.front();
    Listing listing = list_names(prefix);
    if (!listing.error.empty()) {
        std::fprintf(stderr, "quorvex: --list %s: %s\n", shown_word(prefix).c_str(),
                     listing.error.c_str());
        return kExitFailed;
    }
    std::string text;
    for (const std::string &line : listing.lines)
        text += line + '\n';
    return print_text(text);
}

}  // namespace

int main(int argc, char **argv) {
    // A reader that went away is a failed write, reported and exited with 3,
    // not a silent death by signal.
    std::signal(SIGPIPE, SIG_IGN);
    ParseResult parsed = parse_command_line(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "quorvex: %s\n%sTry 'quorvex --help' for more information.\n",
                     parsed.error.c_str(), kUsage);
        return kExitUsage;
    }
    const Options &options = *parsed.options;
    if (options.help)
        return print_text(kHelp);
    if (options.version)
        return print_text("quorvex " QUORVEX_VERSION "\n");
    if (options.list)
        return print_list(options);

    const bool interactive =
        options.expressions.empty() && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
    Session session(options, interactive);
    if (!options.expressions.empty()) {
        for (const std::string &text : options.expressions)
            if (!session.argument(text))
                break;
    } else if (interactive) {
        run_interactive([&session](const std::string &line) {
            std::optional<std::string> topic = help_topic(line);
            return topic ? session.help(*topic) : session.line(line);
        });
    } else {
        session.read_standard_input();
    }
    if (options.show_registers && !session.output_failed())
        session.show_registers();
    return session.finish();
}
