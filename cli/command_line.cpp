// Options come first; "--" or the first argument that is not an option starts
// the expressions, so "-2^2" is an expression, not an option.
#include "command_line.h"

#include <charconv>
#include <cstring>

namespace quorvex_cli {

const char kUsage[] =
    "usage: quorvex [--x X] [--y Y] [--reg L=V]... [--show-registers] [--] [EXPR...]\n"
    "Evaluates each EXPR, or each line of standard input when none is given.\n"
    "  --x X             value of the variable x (default 0)\n"
    "  --y Y             value of the variable y (default 0)\n"
    "  --reg L=V         sets memory register L (A to Z) to V; may be repeated\n"
    "  --show-registers  prints all 26 registers after the evaluations\n";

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

}  // namespace

ParseResult parse_command_line(int argc, const char *const *argv) {
    Options options;
    int i = 1;
    for (; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg.rfind("--", 0) != 0)
            break;
        if (arg == "--help") {
            options.help = true;
        } else if (arg == "--show-registers") {
            options.show_registers = true;
            options.use_registers = true;
        } else if (arg == "--x" || arg == "--y" || arg == "--reg") {
            if (i + 1 >= argc)
                return {std::nullopt, arg + " needs a value"};
            std::string value = argv[++i];
            if (arg == "--reg") {
                if (!set_register(&options, value))
                    return {std::nullopt, "--reg wants L=V with L a letter A to Z: " + value};
            } else {
                std::optional<double> number = parse_number(value);
                if (!number)
                    return {std::nullopt, arg + " wants a number: " + value};
                (arg == "--x" ? options.x : options.y) = *number;
            }
        } else {
            return {std::nullopt, "unknown option: " + arg};
        }
    }
    for (; i < argc; ++i)
        options.expressions.emplace_back(argv[i]);
    return {options, {}};
}

}  // namespace quorvex_cli
