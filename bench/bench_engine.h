// SPDX-License-Identifier: MIT
// The timed loops: the engine's flat entry, muparser and plain C++, over the same texts.
#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace qv::bench {

enum class Way {
    flat,        // bQuorvex, text in every call
    parse_each,  // muparser, SetExpr + Eval per call
    parse_once,  // muparser, one SetExpr, Eval per call
    plain,       // the function in C++ with the engine's own math
};

struct Slot {
    std::size_t text;  // index into kTexts
    Way way;
};

// The counter that every benchmark reports: CPU seconds per call.
inline constexpr const char *kPerCallCounter = "per_call";

// Registers one benchmark per text and way; returns each one's name with what it measures.
std::map<std::string, Slot> register_benchmarks();

}  // namespace qv::bench
