// SPDX-License-Identifier: MIT
// quorvex --list [PREFIX] and, at the prompt, help and help NAME: the lines
// of the notes on the names of the language.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex_cli {

struct Listing {
    std::vector<std::string> lines;
    std::string error;  // set when no line matched
};

// Every name that begins with prefix (all names for an empty one).
Listing list_names(std::string_view prefix);

// The line of name alone when it is a name, otherwise as list_names.
Listing help_for(std::string_view name);

// word with every byte that is not a plain byte (name_hints.h) shown as '?',
// and cut after 40 characters. Plainer than terminal_safe, which keeps the
// blanks and characters of an input line: a word quoted back as no name
// shows each byte as one visible character, so the quotes show where it ends.
std::string shown_word(std::string_view word);

// The topic of a line "help" (empty) or "help NAME", blanks around it
// allowed; nothing for any other line, which is an expression.
std::optional<std::string> help_topic(std::string_view line);

}  // namespace quorvex_cli
