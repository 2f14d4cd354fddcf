// SPDX-License-Identifier: MIT
// The names that Tab completes: every keyword of the engine and "ans".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex_cli {

// The engine's keyword names in table order, from the notes on each name
// that the build embeds (keyword_notes.h).
std::span<const char *const> keyword_names();

// The completions of prefix among the keyword names and "ans": the names it
// begins, ASCII letters compared without regard to case, as the engine
// compares them.
std::vector<std::string> completions(std::string_view prefix);

}  // namespace quorvex_cli
