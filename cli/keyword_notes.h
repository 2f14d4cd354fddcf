// SPDX-License-Identifier: MIT
// What each name of the engine's language means, as the build embeds it from
// engine/core/keyword_notes.txt: the lines of --list, help and the manual
// page. The names themselves come from the keyword table (keyword_names.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvex_cli {

struct KeywordGroup {
    std::string key;
    std::string title;
};

struct KeywordNote {
    std::string group;  // the key of its group
    std::string name;
    int argc = 0;  // as in the keyword table: 0 constant, 1..5, -1 over the registers
    // A function's fields:
    std::string arguments;  // "x, y"
    std::string meaning;
    std::string domain;
    std::string codes;
    // A constant's (and meaning above):
    std::string value;  // shortest round-trip decimal, "-" for x and y
    std::string unit;   // "-" for none
};

struct KeywordNotes {
    std::vector<KeywordGroup> groups;
    std::vector<KeywordNote> notes;  // in the keyword table's order
    std::string error;               // the first malformed line, empty when none
};

// Reads the text of keyword_notes.txt.
KeywordNotes parse_keyword_notes(std::string_view text);

// The notes built into the program.
const KeywordNotes &keyword_notes();

// "sqrt(x): square root of x. Domain: x >= 0. Codes: -9 for x < 0." or
// "inch = 0.0254 m: the inch."; the one line that --list, help and the
// manual page give for the name.
std::string note_line(const KeywordNote &note);

// "sqrt(x)", "pi": how the name is written in use.
std::string note_heading(const KeywordNote &note);

// The note of exactly this name (ASCII letters compared without regard to
// case, as the engine compares them), or null.
const KeywordNote *find_note(std::string_view name);

// The notes whose names begin with prefix, in table order.
std::vector<const KeywordNote *> notes_beginning(std::string_view prefix);

}  // namespace quorvex_cli
