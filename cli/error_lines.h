// SPDX-License-Identifier: MIT
// What the command writes on standard error when an input fails.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvex_cli {

// The meaning of one of the engine's result codes in plain English, such as
// "division by zero" for -2; "unknown error" for a code it does not define.
const char *error_meaning(int32_t code);

// "quorvex: 1/0: division by zero (error -2)", without the newline; the input
// cut to 60 characters and its control characters shown as '?', so that a
// hostile line cannot drive the terminal.
std::string error_line(std::string_view input, int32_t code);

}  // namespace quorvex_cli
