// SPDX-License-Identifier: MIT
// Options come first and end at "--", at the first argument that is not an
// option, or at an argument that starts with "-" and a character no option
// can have (a digit, ".", "(", "["), so "-2^2" is an expression, not an
// option. Short options cluster and long ones take "--x 2" or "--x=2", as
// getopt_long reads them everywhere else.
#include "command_line.h"

#include <getopt.h>

#include <cctype>
#include <charconv>
#include <cstring>

namespace quorvex_cli {

const char kUsage[] = "usage: quorvex [OPTION]... [--] [EXPR]...\n";

const char kHelp[] =
    "usage: quorvex [OPTION]... [--] [EXPR]...\n"
    "Evaluates each EXPR with the Quorvex35 engine and prints its value, one line\n"
    "per EXPR. Without EXPR it reads calculator lines from standard input; when\n"
    "standard input and standard output are both terminals it is interactive.\n"
    "\n"
    "Options:\n"
    "  -x, --x=X             value of the variable x (default 0)\n"
    "  -y, --y=Y             value of the variable y (default 0)\n"
    "  -r, --reg=L=V         sets register L (A to Z) to the number V; may be\n"
    "                        repeated\n"
    "  -s, --show-registers  prints all 26 registers, as A = 2, after the last input\n"
    "  -b, --base=N          prints whole numbers whose magnitude fits in 32 bits\n"
    "                        in base N = 2, 8 or 16 as the engine reads them\n"
    "                        (1010b, 17o, 0FFh, -0Ah); other values, and every\n"
    "                        value with N = 10, in decimal\n"
    "  -d, --digits=N        prints N significant digits (1 to 17) instead of the\n"
    "                        shortest text that reads back as the same value\n"
    "  -l, --list [PREFIX]   prints one line on each name of the language (its\n"
    "                        meaning, arguments, domain and codes, or its value\n"
    "                        and unit) that begins with PREFIX, or on every name,\n"
    "                        and exits; see also quorvex35(7)\n"
    "  -h, --help            prints this help and exits\n"
    "  -V, --version         prints the version and exits\n"
    "  --                    ends the options, so quorvex -- -x evaluates -x; an\n"
    "                        argument of - and a digit, '.', '(' or '[' ends them\n"
    "                        too, so quorvex -2^2 needs no --\n"
    "\n"
    "Calculator lines (standard input and the interactive mode; an EXPR argument\n"
    "is always a plain expression):\n"
    "  EXPR                  evaluates the expression and prints its value\n"
    "  L = EXPR, [L] = EXPR  evaluates EXPR with the registers so far, stores its\n"
    "                        value in register L (A to Z; upper case without the\n"
    "                        brackets, since x = 1 compares x) and prints it\n"
    "  ans                   the last successful result (0 before the first), as a\n"
    "                        whole word in any case\n"
    "  # comment             from # to the end of the line; a blank or comment-only\n"
    "                        line prints nothing and is no input\n"
    "The engine gets the 26 registers once one is set by --reg, --show-registers\n"
    "or an assignment; until then [A] is an error.\n"
    "\n"
    "Interactive mode:\n"
    "  A \"> \" prompt with line editing (libedit) and history kept in\n"
    "  $XDG_STATE_HOME/quorvex/history, or ~/.local/state/quorvex/history when\n"
    "  XDG_STATE_HOME is not set; Tab completes the names of the constants, units\n"
    "  and functions, and ans; help prints the lines of --list, help NAME the line\n"
    "  of NAME (or of the names it begins); Ctrl+D ends the session.\n"
    "\n"
    "Output:\n"
    "  Values print as the shortest text that reads back as the same double, and\n"
    "  negative zero as 0. An input that fails prints an empty line on standard\n"
    "  output (except at the prompt), so that in batch use the output has one line\n"
    "  per input and pairs up with it under paste(1), and a line on standard error:\n"
    "    quorvex: INPUT: MEANING (error CODE)\n"
    "  with INPUT cut to 60 characters and CODE the engine's result code, as in\n"
    "    quorvex: 1/0: division by zero (error -2)\n"
    "  A word that names nothing ends the line with it and the nearest names:\n"
    "    quorvex: sqr(2): ... (error -1): unknown name \"sqr\"; did you mean \"sqrt\"?\n"
    "\n"
    "Exit status:\n"
    "  0  every input succeeded\n"
    "  1  at least one input failed to evaluate\n"
    "  2  usage error\n"
    "  3  standard output could not be written or standard input could not be read\n";

std::optional<double> parse_number(const std::string &text) {
    const char *first = text.data();
    const char *last = first + text.size();
    if (first != last && *first == '+')
        ++first;
    double value = 0.0;
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last)
        return std::nullopt;
    return value;
}

namespace {

const option kLongOptions[] = {
    {"x", required_argument, nullptr, 'x'},    {"y", required_argument, nullptr, 'y'},
    {"reg", required_argument, nullptr, 'r'},  {"show-registers", no_argument, nullptr, 's'},
    {"base", required_argument, nullptr, 'b'}, {"digits", required_argument, nullptr, 'd'},
    {"help", no_argument, nullptr, 'h'},       {"version", no_argument, nullptr, 'V'},
    {"list", no_argument, nullptr, 'l'},       {nullptr, 0, nullptr, 0},
};
// "+": stop at the first non-option instead of moving options forward;
// ":": report a missing value as ':' rather than '?', and print nothing.
const char kShortOptions[] = "+:x:y:r:sb:d:hVl";

const char kExpressionHint[] = " (put -- before an expression that starts with -)";

// The option as the user wrote it, for messages: "--reg" or "-r".
std::string long_name_of(int letter) {
    for (const option &entry : kLongOptions)
        if (entry.name && entry.val == letter)
            return std::string("--") + entry.name;
    return std::string("-") + static_cast<char>(letter);
}

// The option as the user wrote it, for messages: "--reg" (or an abbreviation
// of it) or "-r".
std::string option_name(int letter, const char *arg) {
    if (arg && std::strncmp(arg, "--", 2) == 0)
        return std::string(arg, std::strcspn(arg, "="));
    return std::string("-") + static_cast<char>(letter);
}

bool set_register(Options *options, const std::string &assignment) {
    if (assignment.size() < 3 || assignment[1] != '=')
        return false;
    char letter = assignment[0];
    if (letter >= 'a' && letter <= 'z')
        letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z')
        return false;
    std::optional<double> value = parse_number(assignment.substr(2));
    if (!value)
        return false;
    options->registers[letter - 'A'] = *value;
    options->use_registers = true;
    return true;
}

std::optional<int> parse_whole(const std::string &text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// An argument such as "-2" or "-(1)" is an expression: no option starts so.
bool starts_an_expression(const char *arg) {
    if (arg[0] != '-' || arg[1] == '\0' || arg[1] == '-')
        return false;
    unsigned char next = static_cast<unsigned char>(arg[1]);
    return std::isdigit(next) || next == '.' || next == '(' || next == '[';
}

// Applies one option with its value; returns the error, empty when it was fine.
std::string apply(int letter, const std::string &name, const char *value, Options *options) {
    const std::string text = value ? value : "";
    switch (letter) {
    case 'x':
    case 'y': {
        std::optional<double> number = parse_number(text);
        if (!number)
            return "option " + name + " wants a number, not '" + text + "'";
        (letter == 'x' ? options->x : options->y) = *number;
        return {};
    }
    case 'r':
        if (!set_register(options, text))
            return "option " + name + " wants L=V with L a letter A to Z and V a number, not '" +
                   text + "'";
        return {};
    case 's':
        options->show_registers = true;
        options->use_registers = true;
        return {};
    case 'b': {
        std::optional<int> base = parse_whole(text);
        if (!base || (*base != 2 && *base != 8 && *base != 10 && *base != 16))
            return "option " + name + " wants 2, 8, 10 or 16, not '" + text + "'";
        options->base = *base;
        return {};
    }
    case 'd': {
        std::optional<int> digits = parse_whole(text);
        if (!digits || *digits < 1 || *digits > 17)
            return "option " + name + " wants a whole number from 1 to 17, not '" + text + "'";
        options->digits = *digits;
        return {};
    }
    case 'h':
        options->help = true;
        return {};
    case 'V':
        options->version = true;
        return {};
    case 'l':
        options->list = true;
        return {};
    }
    return "unknown option " + name;
}

}  // namespace

ParseResult parse_command_line(int argc, const char *const *argv) {
    Options options;
    // getopt keeps its place in globals: 0 starts it afresh, so the parser
    // can run more than once in a process. With "+" it never reorders argv,
    // which is why the cast away from const is safe.
    char *const *args = const_cast<char *const *>(argv);
    optind = 0;
    opterr = 0;
    for (;;) {
        int next = optind == 0 ? 1 : optind;
        if (next < argc && starts_an_expression(argv[next]))
            break;
        // The argument the option is written in; getopt may step past its value.
        const char *written = next < argc ? argv[next] : nullptr;
        int letter = getopt_long(argc, args, kShortOptions, kLongOptions, nullptr);
        if (letter == -1)
            break;
        if (letter == ':')
            return {std::nullopt, "option " + option_name(optopt, written) + " needs a value"};
        if (letter == '?') {
            if (optopt == 0)
                return {std::nullopt,
                        "unknown option " + option_name(0, written) + kExpressionHint};
            if (std::strchr(kShortOptions, optopt) && optopt != ':' && optopt != '+')
                return {std::nullopt, "option " + long_name_of(optopt) + " takes no value"};
            return {std::nullopt,
                    std::string("unknown option -") + static_cast<char>(optopt) + kExpressionHint};
        }
        std::string error = apply(letter, option_name(letter, written), optarg, &options);
        if (!error.empty())
            return {std::nullopt, error};
    }
    int first = optind == 0 ? 1 : optind;
    for (int i = first; i < argc; ++i)
        options.expressions.emplace_back(argv[i]);
    if (options.list && options.expressions.size() > 1)
        return {std::nullopt, "option --list takes at most one PREFIX"};
    return {options, {}};
}

}  // namespace quorvex_cli
