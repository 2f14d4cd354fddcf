// SPDX-License-Identifier: MIT
#include "name_hints.h"

#include <algorithm>
#include <vector>

#include "error_lines.h"
#include "keyword_names.h"
#include "quorvex35.h"

namespace quorvex_cli {
namespace {

// The engine's nesting limit: parentheses, brace lists and calls alike.
constexpr int kMostLevels = 256;
// And its longest name or number.
constexpr std::size_t kLongestToken = 33;

constexpr std::string_view kDelimiters = "!%&()*+,-/<=>^{|}~";
constexpr std::string_view kBlanks = " \t\n\v\f\r";

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// "ffh" starts with a letter and is still a number, 255: of the radix
// suffixes only hexadecimal has digits that are letters.
bool is_hexadecimal_number(std::string_view word) {
    if (word.size() < 2 || (word.back() != 'h' && word.back() != 'H'))
        return false;
    for (char c : word.substr(0, word.size() - 1))
        if (!is_digit(c) && !((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

bool names_nothing(std::string_view word) {
    if (!is_letter(word.front()))
        return false;  // a number, or something the engine rejects otherwise
    if (word.find_first_of("[]") != std::string_view::npos)
        return false;  // a register, right or wrong
    if (is_hexadecimal_number(word))
        return false;
    return !is_keyword(word);
}

std::string quoted(std::string_view word) {
    // Built piece by piece: "\"" + string + "\"" draws a false -Wrestrict
    // from g++ 12 at -O2.
    std::string text(1, '"');
    text += word;
    text += '"';
    return text;
}

}  // namespace

bool plain_byte(char c) {
    return static_cast<unsigned char>(c) >= 0x21 && static_cast<unsigned char>(c) <= 0x7E;
}

bool plain_word(std::string_view word) { return std::all_of(word.begin(), word.end(), plain_byte); }

std::string did_you_mean(std::string_view word) {
    std::vector<std::string> names = nearest_names(word);
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0                  ? "; did you mean "
                 : i + 1 == names.size() ? " or "
                                         : ", ") +
                quoted(names[i]);
    return names.empty() ? text : text + "?";
}

std::string unknown_name(std::string_view text) {
    // The words as the engine gathers them: between delimiters, with the
    // blanks inside dropped. A word longer than the engine's tokens is
    // skipped, as the engine refuses it for its length; so a text of any
    // size is read in one pass, holding one short word at a time.
    std::string word;
    bool too_long = false;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : '(';
        if (kDelimiters.find(c) != std::string_view::npos) {
            if (!word.empty() && !too_long && names_nothing(word))
                return word;
            word.clear();
            too_long = false;
        } else if (kBlanks.find(c) == std::string_view::npos) {
            if (word.size() < kLongestToken)
                word += c;
            else
                too_long = true;
        }
    }
    return {};
}

std::string name_hint(std::string_view text, int32_t code) {
    if (code != CALC_ERR_SYNTAX && code != CALC_ERR_ARGS)
        return {};
    std::string word = unknown_name(text);
    if (word.empty() || !plain_word(word))
        return {};
    return ": unknown name " + quoted(word) + did_you_mean(word);
}

bool nests_too_deep(std::string_view text) {
    int depth = 0;
    for (char c : text) {
        if (c == '(' || c == '{') {
            if (++depth > kMostLevels)
                return true;
        } else if (c == ')' || c == '}') {
            if (--depth < 0)
                return false;
        }
    }
    return false;
}

std::string explained_error_line(std::string_view input, std::string_view text, int32_t code) {
    std::string line = error_line(input, code);
    if (code == CALC_ERR_PAREN && nests_too_deep(text)) {
        // The line ends in "MEANING (error CODE)": only the meaning changes.
        const std::string tail =
            std::string(error_meaning(code)) + " (error " + std::to_string(code) + ")";
        if (line.ends_with(tail))
            line.replace(line.size() - tail.size(), std::string(error_meaning(code)).size(),
                         "nests deeper than 256 levels");
        return line;
    }
    return line + name_hint(text, code);
}

}  // namespace quorvex_cli
