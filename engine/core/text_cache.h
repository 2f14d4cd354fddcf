// SPDX-License-Identifier: MIT
// Each thread keeps the texts it evaluated more than once in their compiled
// form, keyed by their exact bytes, so that a text evaluated again (the
// plotter sends the same one for every sample, an embedder a few formulas
// over a table) is not read again. Here are the cache's limits, its types,
// and the call of the text used last, which a plot sends again and again:
// inline, so that the flat entry runs it in its own frame.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "compiled_program.h"
#include "fp_environment.h"
#include "program_runner.h"
#include "quorvex35.h"
#if defined(_WIN32)
#include "thread_state.h"
#endif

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

namespace cache_detail {

// An entry is one block: this header, the text and its NUL, then the
// program's instructions and values. A search and a run read that block
// alone, for a short text two or three neighbouring cache lines: the hash,
// the length and the text first, the program right after them.
// Aligned as its hash and the values after it need, on 32-bit x86 too.
struct alignas(8) Entry {
    uint64_t hash = 0;
    uint32_t length = 0;
    int32_t slot = -1;  // in the cache's order of use; -1 for the long entry
    const Instruction *code = nullptr;
    double *values = nullptr;
    uint32_t end_offset = 0;
    int32_t end_depth = 0;
    // What an entry makes of a successful run (CompiledProgram::entry_code).
    int32_t entry_code = CALC_OK;
    // The bytes the block takes, with the allocator's share. An entry's text
    // is at most 1 MiB, its program a few dozen bytes a character at most.
    uint32_t footprint = 0;
    bool notes_range_errors = false;
    bool fits = false;  // false: no program, the text is read afresh

    // The text follows the header. Reads of whole 16-byte blocks of it (the
    // recent text's comparison) may reach up to 15 bytes before it, into the
    // header, and as far after its NUL, which the block always holds.
    const char *text() const { return reinterpret_cast<const char *>(this + 1); }
    ProgramRun program() const { return {code, values, end_offset, end_depth, notes_range_errors}; }
};

// The allocator's own alignment: blocks aligned to cache lines ran no faster
// and took more memory.
inline constexpr std::size_t kEntryAlignment = 16;
// Frees an entry's block.
void free_entry(Entry *entry);

// A text seen once is read afresh, and only noted here: most texts are seen
// once, and reading one costs less than compiling it. Seen again while the
// cache has room, or soon enough that it would still be kept, it is compiled.
// Four ways per set, each 16 bits of the hash (never 0; 0 marks no sighting)
// and the low 16 bits of the clock at its last sight, which tell the
// distances that matter here. A tag that matches by chance makes a text
// compiled on its first sight: it costs time only.
using Sighting = uint32_t;
inline constexpr int kSightingSets = 2048;
inline constexpr int kSightingWays = 4;
// The index is at most a quarter full: a search for a text the cache holds
// then rarely meets another's bucket, whose test a rotation of many texts
// could not predict, and one for a text it does not hold (most first sights)
// ends soon.
inline constexpr int kBuckets = 4 * kCachedTexts;

struct Cache {
    // The entry used last, which a plot asks for again and again; null until
    // an entry holds a text, and while the one it names is being replaced.
    // Always the one used last, and always one with a program.
    Entry *recent = nullptr;
    Entry *long_entry = nullptr;  // the one text over kLongTextLength, apart
    int entries = 0;              // in slots, the long entry not included
    std::size_t bytes = 0;        // theirs
    uint32_t clock = 0;           // calls that did not go to the recent entry
    uint64_t uses = 0;            // the last stamp given
    TextCacheCounts counts;
    // The order of use as a stamp per entry, kept apart from the entries so
    // that a use writes one word of this array, and the search for the entry
    // used longest ago (made only when one is compiled) reads the array alone.
    Entry *slots[kCachedTexts] = {};
    uint64_t last_use[kCachedTexts] = {};
    // The index: open addressing, each slot with the full hash of its entry,
    // so that a search reads the entries of equal hashes alone.
    struct Bucket {
        uint64_t hash;
        Entry *entry;  // null: free
    };
    Bucket buckets[kBuckets] = {};
    Sighting sightings[kSightingSets][kSightingWays] = {};

    Cache() = default;
    Cache(const Cache &) = delete;
    Cache &operator=(const Cache &) = delete;
    ~Cache() {
        for (int i = 0; i < entries; ++i)
            free_entry(slots[i]);
        if (long_entry)
            free_entry(long_entry);
    }
};

}  // namespace cache_detail

#if defined(_WIN32)
namespace cache_detail {
// The DLL keeps each thread's cache in the thread's state (text_cache.cpp
// says why).
inline Cache *current_cache() { return static_cast<Cache *>(thread_cache_slot()); }
}  // namespace cache_detail
#else
// Reached through a plain pointer, which needs no guard on every call as a
// thread_local object of class type would. It is read at every call: the
// initial-exec model makes that one load relative to the thread pointer, for
// eight bytes of the static block the C library keeps for libraries loaded
// at run time.
extern constinit thread_local cache_detail::Cache *posix_text_cache
    __attribute__((tls_model("initial-exec")));
namespace cache_detail {
inline Cache *current_cache() { return posix_text_cache; }
}  // namespace cache_detail
#endif

namespace cache_detail {

// Whether text, of a length not yet known, is the stored text and its NUL.
// Texts are compared 16 bytes at a time, the caller's read in aligned blocks:
// a block is read only when every byte before it matched a stored byte, and
// stored bytes are not NUL before the end, so each block holds at least one
// byte of the caller's text and lies within the same page as that byte. The
// stored side reads within its entry's block (Entry::text). The sanitizers
// would see the bytes of a block past the caller's NUL, so their builds
// compare byte by byte.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QV_CHECKED_READS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) ||                         \
    __has_feature(memory_sanitizer)
#define QV_CHECKED_READS 1
#endif
#endif
#if defined(__SSE2__) && !defined(QV_CHECKED_READS)
inline bool same_text(const char *text, const char *stored, std::size_t length) {
    const std::size_t misalignment = reinterpret_cast<uintptr_t>(text) & 15;
    const char *block = text - misalignment;
    const char *mirror = stored - misalignment;
    std::size_t left = length + 1 + misalignment;  // bytes from block to the NUL, both included
    unsigned skipped = (1u << misalignment) - 1;   // the bytes before the text
    for (;;) {
        const __m128i mine = _mm_load_si128(reinterpret_cast<const __m128i *>(block));
        const __m128i theirs = _mm_loadu_si128(reinterpret_cast<const __m128i *>(mirror));
        unsigned differ = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(mine, theirs))) &
                          0xFFFFu & ~skipped;
        if (left <= 16)
            return (differ & ((1u << left) - 1)) == 0;
        if (differ)
            return false;
        skipped = 0;
        block += 16;
        mirror += 16;
        left -= 16;
    }
}
#else
inline bool same_text(const char *text, const char *stored, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        if (text[i] != stored[i])
            return false;
    return text[length] == '\0';
}
#endif

// The entry used last when text is its text, else null.
[[gnu::always_inline]] inline Entry *recent_holding(const Cache &c, const char *text) {
    Entry *const recent = c.recent;
    return recent && same_text(text, recent->text(), recent->length) ? recent : nullptr;
}

}  // namespace cache_detail

// The entry this thread used last when text (not null) is its text and the
// caller's environment, read as the call began, is the engine's; else null,
// and the text is evaluate_cached's. The entry keeps its place in the order
// of use without a new stamp: every other entry was last used before it.
[[gnu::always_inline]] inline cache_detail::Entry *
recent_entry_for(const char *text, const EnvironmentReading &environment) {
    cache_detail::Cache *c = cache_detail::current_cache();
    if (!c)
        return nullptr;
    cache_detail::Entry *const recent = cache_detail::recent_holding(*c, text);
    if (!recent)
        return nullptr;
    // Nothing so far computed in floating point: a caller's environment that
    // is not the engine's sends the call the general way, which sets it.
    if (!environment.is_engines())
        return nullptr;
    ++c->counts.hits;
    return recent;
}

// What run_cached_text returns for a text to be read afresh; no result code
// is this.
inline constexpr int32_t kReadAfresh = INT32_MIN;

// The flat entry's call of a text other than the recent one, when the cache
// holds it or compiles it now (its second sight): the run's result code, and
// its value through result (when not null). kReadAfresh, having run nothing,
// when the text is to be read afresh: a first sight, a text too long or with
// too many values, no memory. Called in the engine's environment; each call
// counts as one sight of the text. Out of line, in another file than the
// entries, so that the recent text's run in the flat entry is the only copy
// of the runner there.
int32_t run_cached_text(const char *text, double *memory, double x, double y, double *result);

// evaluate() on the request's text, afresh, with the per-call rows written.
int32_t evaluate_afresh(CalcRequest *request);

// The flat entry's whole call of that entry: its result code, and in *value
// its result (0.0 on error).
[[gnu::always_inline]] inline int32_t run_recent_text(cache_detail::Entry &entry, double *memory,
                                                      double x, double y, double *value) {
    // Read before the run, whose calls would make the entry's address be
    // worked out again after them.
    const int32_t entry_code = entry.entry_code;
    double result = 0.0;
    int32_t code = run_on<false>(entry.program(), nullptr, x, y, memory, &result);
    if (code == CALC_OK)
        code = entry_code;
    *value = code == CALC_OK ? result : 0.0;
    return code;
}

}  // namespace qv
