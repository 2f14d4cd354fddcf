// SPDX-License-Identifier: MIT
// The calculator's state across inputs: the variables, the registers and the
// last result, and one evaluation per input through the engine.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "command_line.h"

namespace quorvex_cli {

struct Evaluation {
    int32_t code;  // the engine's result code, 0 on success
    double value;  // 0.0 unless code is 0
};

class Calculator {
public:
    explicit Calculator(const Options &options);

    // One expression of the engine's language, as an argument gives it.
    Evaluation evaluate(std::string_view expression);

    // One calculator line; nothing for a blank or comment-only line.
    std::optional<Evaluation> enter(std::string_view line);

    const std::array<double, kRegisterCount> &registers() const { return registers_; }
    double ans() const { return ans_; }
    // The text the engine got for the last input, for the hints of an error line.
    const std::string &last_text() const { return last_text_; }

private:
    double x_;
    double y_;
    bool use_registers_;
    std::array<double, kRegisterCount> registers_;
    double ans_ = 0.0;
    std::string last_text_;
};

}  // namespace quorvex_cli
