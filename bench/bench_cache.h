// SPDX-License-Identifier: MIT
// What the cache of compiled texts costs and saves: many texts in turn, a
// text's first sight against its cached call, and texts from 1 KiB to 1 MiB.
#pragma once

#include <map>
#include <string>

namespace qv::bench {

// Registers the rotation, first-sight and long-text benchmarks.
void register_cache_benchmarks();

// The counter of the rotation benchmarks: the bytes the engine took on a
// thread of its own for the rotation's texts.
inline constexpr const char *kCacheBytesCounter = "cache_bytes";

// The tables of those benchmarks from the per-call medians (ns) and cache
// bytes by benchmark name, with their goals; empty when none of them ran.
std::string cache_tables(const std::map<std::string, double> &per_call_ns,
                         const std::map<std::string, double> &cache_bytes);

}  // namespace qv::bench
