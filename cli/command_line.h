// SPDX-License-Identifier: MIT
// The options of the quorvex command.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quorvex_cli {

inline constexpr int kRegisterCount = 26;

struct Options {
    double x = 0.0;
    double y = 0.0;
    // The register array is passed to the engine only once a register is
    // given or asked to be shown (or, later, assigned by a calculator line);
    // until then the engine sees a null pointer.
    bool use_registers = false;
    std::array<double, kRegisterCount> registers{};
    bool show_registers = false;
    int base = 10;   // 2, 8, 10 or 16
    int digits = 0;  // significant digits; 0: the shortest round-trip text
    bool help = false;
    bool version = false;
    bool list = false;                     // the prefix, if any, is the one expression
    std::vector<std::string> expressions;  // empty: read lines from standard input
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult parse_command_line(int argc, const char *const *argv);

// A number as written in C, whatever the process locale says.
std::optional<double> parse_number(const std::string &text);

// The one-line synopsis printed after a usage error, and the whole help.
extern const char kUsage[];
extern const char kHelp[];

}  // namespace quorvex_cli
