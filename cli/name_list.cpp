// SPDX-License-Identifier: MIT
#include "name_list.h"

#include "calculator_line.h"
#include "keyword_notes.h"
#include "name_hints.h"

namespace quorvex_cli {
namespace {

constexpr std::size_t kShownLength = 40;

std::string nothing_begins(std::string_view prefix) {
    return "no name begins with \"" + shown_word(prefix) + "\"" + did_you_mean(prefix);
}

}  // namespace

std::string shown_word(std::string_view word) {
    std::string shown(word.substr(0, kShownLength));
    if (word.size() > kShownLength)
        shown += "...";
    for (char &c : shown)
        if (!plain_byte(c))
            c = '?';
    return shown;
}

Listing list_names(std::string_view prefix) {
    Listing listing;
    for (const KeywordNote *note : notes_beginning(prefix))
        listing.lines.push_back(note_line(*note));
    if (listing.lines.empty())
        listing.error = plain_word(prefix) ? nothing_begins(prefix) : "no such name";
    return listing;
}

Listing help_for(std::string_view name) {
    if (const KeywordNote *note = find_note(name))
        return {{note_line(*note)}, {}};
    return list_names(name);
}

std::optional<std::string> help_topic(std::string_view line) {
    std::string_view text = trimmed(line);
    constexpr std::string_view kHelp = "help";
    if (!text.starts_with(kHelp))
        return std::nullopt;
    text.remove_prefix(kHelp.size());
    if (text.empty())
        return std::string();
    if (text.front() != ' ' && text.front() != '\t')
        return std::nullopt;  // "helpx" is an expression, if a wrong one
    text = trimmed(text);
    if (text.find_first_of(" \t") != std::string_view::npos)
        return std::nullopt;
    return std::string(text);
}

}  // namespace quorvex_cli
