// SPDX-License-Identifier: MIT
// The names of the engine's language, as its keyword table lists them: the
// names Tab completes, the test of whether a word names anything and the
// nearest names of a misspelt one.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex_cli {

// The engine's keyword names in table order, as the build read them from the
// table itself (quorvex_list_keywords).
std::span<const char *const> keyword_names();

// True when word is one of the keyword names (ASCII letters compared without
// regard to case, as the engine compares them).
bool is_keyword(std::string_view word);

// The completions of prefix among the keyword names and "ans": the names it
// begins, compared as is_keyword compares.
std::vector<std::string> completions(std::string_view prefix);

// The keyword names nearest to word, at most two edits away and at most one
// edit for each two of its letters (an edit: an insertion, a deletion, a
// substitution or two neighbours swapped); only those at the smallest
// distance found, at most three, in table order.
std::vector<std::string> nearest_names(std::string_view word);

}  // namespace quorvex_cli
