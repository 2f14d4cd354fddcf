// SPDX-License-Identifier: MIT
// What an error line adds so that the fault can be found: the unknown name
// and the names nearest to it, or how deep a text nests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvex_cli {

// The first word of text that the engine reads as a name and that names
// nothing, empty when there is none. The engine drops blanks inside a word,
// so in "sin x" the word is "sinx".
std::string unknown_name(std::string_view text);

// True when c is printable ASCII other than the blank.
bool plain_byte(char c);

// True when every byte of word is a plain byte, so that quoting it back
// cannot drive the terminal and the quotes show where it ends.
bool plain_word(std::string_view word);

// "; did you mean \"sin\" or \"sinh\"?" with the names nearest to word
// (nearest_names), empty when none is near.
std::string did_you_mean(std::string_view word);

// ": unknown name \"sqr\"; did you mean \"sqrt\"?" for text, which the
// engine answered with code; empty when there is nothing to add.
std::string name_hint(std::string_view text, int32_t code);

// True when text opens more than 256 parentheses, brace lists and calls
// inside each other before any of them is left unbalanced.
bool nests_too_deep(std::string_view text);

// The error line for input, whose text for the engine (after the calculator
// line's own forms are taken off) was text: error_line with the hint added,
// and for a text that nests too deep, "nests deeper than 256 levels" in place
// of the meaning of its code.
std::string explained_error_line(std::string_view input, std::string_view text, int32_t code);

}  // namespace quorvex_cli
