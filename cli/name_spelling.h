// SPDX-License-Identifier: MIT
// Names compared as the engine compares them: ASCII letters without regard
// to case, every other byte as it stands.
#pragma once

#include <string_view>

namespace quorvex_cli {

inline char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (folded(a[i]) != folded(b[i]))
            return false;
    return true;
}

inline bool name_begins(std::string_view name, std::string_view prefix) {
    return name.size() >= prefix.size() && same_name(name.substr(0, prefix.size()), prefix);
}

}  // namespace quorvex_cli
