// SPDX-License-Identifier: MIT
#include "keyword_names.h"

#include "keyword_notes.h"

namespace quorvex_cli {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool begins_with(std::string_view name, std::string_view prefix) {
    if (prefix.size() > name.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (lower(prefix[i]) != name[i])
            return false;
    return true;
}

}  // namespace

std::span<const char *const> keyword_names() {
    static const std::vector<const char *> names = [] {
        std::vector<const char *> list;
        for (const KeywordNote &note : keyword_notes().notes)
            list.push_back(note.name.c_str());
        return list;
    }();
    return names;
}

std::vector<std::string> completions(std::string_view prefix) {
    std::vector<std::string> matches;
    for (std::string_view name : keyword_names())
        if (begins_with(name, prefix))
            matches.emplace_back(name);
    if (begins_with("ans", prefix))
        matches.emplace_back("ans");
    return matches;
}

}  // namespace quorvex_cli
