// SPDX-License-Identifier: MIT
// The interactive mode: a prompt with line editing, history and completion.
#pragma once

#include <functional>
#include <string>

namespace quorvex_cli {

// Reads lines at the prompt until Ctrl+D (end of input) or until handle_line
// returns false, keeping each line entered in the history file.
void run_interactive(const std::function<bool(const std::string &line)> &handle_line);

}  // namespace quorvex_cli
