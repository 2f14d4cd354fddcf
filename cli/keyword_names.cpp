// SPDX-License-Identifier: MIT
#include "keyword_names.h"

#include <algorithm>
#include <iterator>

#include "name_spelling.h"

namespace quorvex_cli {
namespace {

constexpr const char *kTableNames[] = {
#include "keyword_table_names.inc"
};

constexpr int kMostEdits = 2;
constexpr std::size_t kMostSuggestions = 3;

// Optimal string alignment distance, letters compared without regard to case.
int edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::vector<int>> d(a.size() + 1, std::vector<int>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = static_cast<int>(i);
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            int cost = folded(a[i - 1]) == folded(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && folded(a[i - 1]) == folded(b[j - 2]) &&
                folded(a[i - 2]) == folded(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

}  // namespace

std::span<const char *const> keyword_names() { return kTableNames; }

bool is_keyword(std::string_view word) {
    return std::any_of(std::begin(kTableNames), std::end(kTableNames),
                       [word](std::string_view name) { return same_name(name, word); });
}

std::vector<std::string> completions(std::string_view prefix) {
    std::vector<std::string> matches;
    for (std::string_view name : keyword_names())
        if (name_begins(name, prefix))
            matches.emplace_back(name);
    if (name_begins("ans", prefix))
        matches.emplace_back("ans");
    return matches;
}

std::vector<std::string> nearest_names(std::string_view word) {
    // A short word is near too many names: "qq" is two edits from "pi".
    const int most = std::min<int>(kMostEdits, static_cast<int>(word.size() / 2));
    int best = most + 1;
    std::vector<std::string> names;
    for (std::string_view name : keyword_names()) {
        // Each edit changes the length by one at most: a long word costs no
        // more than a short one.
        const std::size_t longer = std::max(word.size(), name.size());
        const std::size_t shorter = std::min(word.size(), name.size());
        if (longer - shorter > static_cast<std::size_t>(most))
            continue;
        int distance = edit_distance(word, name);
        if (distance > most || distance > best)
            continue;
        if (distance < best) {
            best = distance;
            names.clear();
        }
        if (names.size() < kMostSuggestions)
            names.emplace_back(name);
    }
    return names;
}

}  // namespace quorvex_cli
