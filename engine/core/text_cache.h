// SPDX-License-Identifier: MIT
// Each thread keeps the texts it evaluated more than once in their compiled
// form, keyed by their exact bytes, so that a text evaluated again (the
// plotter sends the same one for every sample, an embedder a few formulas
// over a table) is not read again.
#pragma once

#include <cstddef>
#include <cstdint>

#include "quorvex35.h"

namespace qv {

// How many texts a thread keeps, and how many bytes their entries may take
// together (the texts, their programs and the cache's own tables).
inline constexpr int kCachedTexts = 1024;
inline constexpr std::size_t kCacheBytes = std::size_t{4} << 20;
// A text longer than this is kept apart, in the one long entry, so that a long
// text and many short ones do not push each other out; it does not count
// against kCacheBytes.
inline constexpr std::size_t kLongTextLength = std::size_t{64} << 10;
// A longer text is read afresh by the interpreter at every call: it bounds
// what one entry may hold.
inline constexpr std::size_t kMaxCachedTextLength = std::size_t{1} << 20;

// evaluate() on the text at the request's position, with the same outcome in
// every field that evaluate() leaves (code, value on success, position on
// success, depth), taken from this thread's cache when it holds the text.
// Meant for a whole text, as the entry points evaluate it; the per-call rows
// are written from the request's x and y when the text is read afresh.
int32_t evaluate_cached(CalcRequest *request);

// What this thread's cache has done so far, for tests.
struct TextCacheCounts {
    uint64_t hits = 0;
    uint64_t compilations = 0;
    uint64_t interpreted = 0;   // too long to keep, or with too many values for a program
    uint64_t first_sights = 0;  // read afresh, and only noted for the next time
    uint64_t entries = 0;       // texts held now
    uint64_t bytes = 0;         // what the cache takes now, its tables included
};
TextCacheCounts text_cache_counts();

#if defined(_WIN32)
// Frees a cache that thread_cache_slot() held (null is allowed); the DLL
// calls it as a thread detaches, and for every thread at process detach.
void release_cache(void *cache);
#endif

}  // namespace qv
