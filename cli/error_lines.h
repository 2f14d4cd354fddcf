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

// text with every control a terminal could obey shown as '?' (a tab as a
// blank): bytes below 0x20, 0x7F, bytes 0x80 to 0x9F that are not part of a
// UTF-8 character, and the UTF-8 encodings of U+0080 to U+009F. Other
// characters, in UTF-8 or not, stay as they are.
std::string terminal_safe(std::string_view text);

// "quorvex: 1/0: division by zero (error -2)", without the newline; the input
// cut to 60 characters and made terminal_safe, so that a hostile line
// cannot drive the terminal.
std::string error_line(std::string_view input, int32_t code);

}  // namespace quorvex_cli
