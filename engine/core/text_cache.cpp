// SPDX-License-Identifier: MIT
// A text is known by its bytes alone: the caller may build it anew for every
// call or rewrite it in place, so its address proves nothing. The length and a
// hash find the entry; a comparison of the bytes confirms it.
#include "text_cache.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "compiled_program.h"
#include "evaluator.h"
#include "keywords.h"
#include "program_runner.h"
#include "recent_text.h"
#if defined(_WIN32)
#include "thread_slot.h"
#else
#include "thread_owned.h"
#endif

namespace qv {

#if !defined(_WIN32)
constinit thread_local cache_detail::Cache *posix_text_cache = nullptr;
#endif

namespace {

using cache_detail::Cache;
using cache_detail::current_cache;
using cache_detail::Entry;
using cache_detail::kMargin;

#if defined(_WIN32)
// The DLL keeps each thread's cache in the thread's state, held in a slot of
// the system's thread-local storage, and frees it when the thread detaches or
// the DLL is unloaded, whichever comes first. A C++ thread_local would not
// do: MinGW's emulated thread-locals outlive an unload of the DLL and hand a
// reloaded copy the previous copy's freed cache, and one with a destructor
// would keep the DLL from ever being unloaded.
// Null when there is no memory for a cache: nothing may be thrown across the
// C interface.
[[gnu::noinline]] Cache *make_cache() {
    try {
        set_thread_cache_slot(std::make_unique<Cache>().release());
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    return current_cache();
}
#else
// A call made late in the thread's exit, once the cache is gone, reads its
// text afresh.
[[gnu::noinline]] Cache *make_cache() { return make_thread_owned(&posix_text_cache); }
#endif

inline Cache *cache_or_null() {
    Cache *c = current_cache();
    return c ? c : make_cache();
}

uint64_t mix(uint64_t h, uint64_t word) {
    h = (h ^ word) * 0x9E3779B97F4A7C15u;
    return h ^ (h >> 29);
}

uint64_t text_hash(const char *text, std::size_t length) {
    uint64_t h = mix(0x243F6A8885A308D3u, length);
    std::size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t word;
        std::memcpy(&word, text + i, 8);
        h = mix(h, word);
    }
    if (i < length) {
        uint64_t word = 0;
        std::memcpy(&word, text + i, length - i);
        h = mix(h, word);
    }
    return h;
}

// Short texts, the usual kind, are compared as two overlapping words; both
// hold length bytes, so no read goes past either.
bool same_bytes(const char *a, const char *b, std::size_t length) {
    if (length > 16)
        return std::memcmp(a, b, length) == 0;
    if (length >= 8) {
        uint64_t a0, a1, b0, b1;
        std::memcpy(&a0, a, 8);
        std::memcpy(&b0, b, 8);
        std::memcpy(&a1, a + length - 8, 8);
        std::memcpy(&b1, b + length - 8, 8);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
    if (length >= 4) {
        uint32_t a0, a1, b0, b1;
        std::memcpy(&a0, a, 4);
        std::memcpy(&b0, b, 4);
        std::memcpy(&a1, a + length - 4, 4);
        std::memcpy(&b1, b + length - 4, 4);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
    for (std::size_t i = 0; i < length; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

bool holds(const Entry &entry, const char *text, std::size_t length) {
    return entry.last_use != 0 && entry.length == length && same_bytes(entry.text(), text, length);
}

Entry *find(Cache &c, const char *text, std::size_t length) {
    const uint64_t hash = text_hash(text, length);
    for (int i = 0; i < kCachedTexts; ++i) {
        Entry &entry = c.entries[i];
        if (entry.hash == hash && holds(entry, text, length)) {
            c.recent = &entry;
            return &entry;
        }
    }
    return nullptr;
}

// Replaces the entry used longest ago (an empty one first).
Entry *insert(Cache &c, const char *text, std::size_t length) {
    int victim = 0;
    for (int i = 1; i < kCachedTexts; ++i)
        if (c.entries[i].last_use < c.entries[victim].last_use)
            victim = i;
    Entry &entry = c.entries[victim];
    if (c.recent == &entry)
        c.recent = nullptr;
    entry.last_use = 0;
    entry.bytes.assign(length + 1 + 2 * kMargin, '\0');
    std::memcpy(entry.bytes.data() + kMargin, text, length);
    entry.program = compile_program(text);
    entry.hash = text_hash(text, length);
    entry.length = length;
    c.recent = &entry;
    return &entry;
}

// Any entry but the recent one, or a new entry; null when there is no memory
// for one (nothing may be thrown across the C interface).
[[gnu::noinline]] Entry *find_or_insert(Cache &c, const char *text, std::size_t length) {
    if (Entry *entry = find(c, text, length)) {
        ++c.counts.hits;
        return entry;
    }
    try {
        Entry *entry = insert(c, text, length);
        ++c.counts.compilations;
        return entry;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

}  // namespace

#if defined(_WIN32)
void release_cache(void *cache) { delete static_cast<Cache *>(cache); }
#endif

int32_t evaluate_cached(CalcRequest *request) {
    const char *text = *request->cursor;
    Cache *c = cache_or_null();
    if (c) {
        // A plot sends one text again and again: the entry used last is
        // compared at once, before the text's length is even known.
        // It keeps its place in the order of use without a new stamp: every
        // other entry was last used before it.
        Entry *entry = cache_detail::recent_holding(*c, text);
        if (entry) {
            ++c->counts.hits;
        } else {
            const std::size_t length = strnlen(text, kMaxCachedTextLength + 1);
            entry = length <= kMaxCachedTextLength ? find_or_insert(*c, text, length) : nullptr;
            if (entry)
                entry->last_use = ++c->clock;
        }
        if (entry)
            return run_program(entry->program, request);
    }
    if (c)
        ++c->counts.interpreted;
    // Only a fresh reading looks at the rows: a run reads x and y from the
    // request, and the other rows hold the same values at every call.
    set_call_rows(request->x, request->y);
    return evaluate(request);
}

TextCacheCounts text_cache_counts() {
    const Cache *c = cache_or_null();
    return c ? c->counts : TextCacheCounts{};
}

}  // namespace qv
