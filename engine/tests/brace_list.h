// SPDX-License-Identifier: MIT
// A brace list of a given length, for the tests and benchmarks that need a
// long text whose size is exact.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

namespace qv::test {

// head, then the pieces in turn while one more and the closing brace still
// fit, padded with blanks to length, and the brace.
template <std::size_t N>
std::string padded_brace_list(std::string head, const char *const (&pieces)[N],
                              std::size_t length) {
    std::string text = std::move(head);
    for (std::size_t i = 0;; ++i) {
        const char *piece = pieces[i % N];
        if (text.size() + std::strlen(piece) + 1 > length)
            break;
        text += piece;
    }
    text += std::string(length - 1 - text.size(), ' ');
    return text + "}";
}

}  // namespace qv::test
