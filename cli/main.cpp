// quorvex: evaluates expressions with the engine, one per argument or per
// line of standard input. Exit status 0 when all succeeded, 1 when one
// failed, 2 for a usage error.
#include <cstdio>
#include <iostream>
#include <string>

#include "command_line.h"
#include "number_format.h"
#include "quorvex35.h"
#include "result_names.h"

namespace {

using quorvex_cli::Options;

// Prints the value or the error; returns whether the evaluation succeeded.
bool evaluate_one(const std::string &text, Options *options) {
    int32_t code = CALC_ERR_SYNTAX;
    double value = 0.0;
    // The engine reads up to the first NUL: a text with one inside would be
    // evaluated cut short, so it is refused as a whole.
    if (text.find('\0') == std::string::npos) {
        double *memory = options->use_registers ? options->registers.data() : nullptr;
        code = bQuorvex(text.c_str(), memory, options->x, options->y, &value);
    }
    if (code != CALC_OK) {
        std::cerr << "error " << code << ' ' << quorvex_cli::result_name(code) << '\n';
        return false;
    }
    std::cout << quorvex_cli::format_number(value) << '\n';
    return true;
}

void show_registers(const Options &options) {
    for (int i = 0; i < quorvex_cli::kRegisterCount; ++i)
        std::cout << static_cast<char>('A' + i) << " = "
                  << quorvex_cli::format_number(options.registers[i]) << '\n';
}

}  // namespace

int main(int argc, char **argv) {
    quorvex_cli::ParseResult parsed = quorvex_cli::parse_command_line(argc, argv);
    if (!parsed.options) {
        std::cerr << "quorvex: " << parsed.error << '\n' << quorvex_cli::kUsage;
        return 2;
    }
    Options &options = *parsed.options;
    if (options.help) {
        std::cout << quorvex_cli::kUsage;
        return 0;
    }
    bool all_succeeded = true;
    if (!options.expressions.empty()) {
        for (const std::string &text : options.expressions)
            all_succeeded = evaluate_one(text, &options) && all_succeeded;
    } else {
        std::string line;
        while (std::getline(std::cin, line))
            all_succeeded = evaluate_one(line, &options) && all_succeeded;
    }
    if (options.show_registers)
        show_registers(options);
    return all_succeeded ? 0 : 1;
}
