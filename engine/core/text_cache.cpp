// SPDX-License-Identifier: MIT
// A text is known by its bytes alone: the caller may build it anew for every
// call or rewrite it in place, so its address proves nothing. The length and a
// hash find the entry; a comparison of the bytes confirms it.
#include "text_cache.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "compiled_program.h"
#include "evaluator.h"
#include "keywords.h"
#include "program_runner.h"
#if defined(_WIN32)
#include "thread_state.h"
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
using cache_detail::kBuckets;
using cache_detail::kSightingSets;
using cache_detail::kSightingWays;
using cache_detail::Sighting;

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
pthread_key_t cache_key;
bool cache_key_made = false;

// The key lives while the library is loaded; deleting it at unload leaves no
// destructor of an unloaded library for a thread's exit to call.
__attribute__((constructor)) void make_cache_key() {
    cache_key_made = pthread_key_create(&cache_key, ThreadOwned<Cache>::release) == 0;
}

__attribute__((destructor)) void delete_cache_key() {
    if (cache_key_made)
        pthread_key_delete(cache_key);
}

// A call made late in the thread's exit, once the cache is gone, reads its
// text afresh.
[[gnu::noinline]] Cache *make_cache() {
    return cache_key_made ? make_thread_owned(cache_key, &posix_text_cache) : nullptr;
}
#endif

inline Cache *cache_or_null() {
    Cache *c = current_cache();
    return c ? c : make_cache();
}

uint64_t mix(uint64_t h, uint64_t word) {
    h = (h ^ word) * 0x9E3779B97F4A7C15u;
    return h ^ (h >> 29);
}

// A search costs as little as the short texts it mostly finds allow: the
// length found and the last bytes hashed in a few loads, without a call.
// Where whole blocks may be read (see same_text), the length's first 64 bytes
// are scanned in aligned 16-byte blocks, which lie within the text's pages,
// and a text under 8 bytes is hashed from one word read over it that stays
// within its page. Else byte by byte, as the sanitizers need.
#if defined(__SSE2__) && !defined(QV_CHECKED_READS)
[[gnu::always_inline]] inline std::size_t text_length(const char *text) {
    const std::size_t misalignment = reinterpret_cast<uintptr_t>(text) & 15;
    const char *block = text - misalignment;
    const __m128i zero = _mm_setzero_si128();
    unsigned nuls = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(
                        _mm_load_si128(reinterpret_cast<const __m128i *>(block)), zero))) >>
                    misalignment;
    if (nuls)
        return static_cast<std::size_t>(__builtin_ctz(nuls));
    for (int i = 0; i < 4; ++i) {
        block += 16;
        nuls = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_load_si128(reinterpret_cast<const __m128i *>(block)), zero)));
        if (nuls)
            return static_cast<std::size_t>(block - text) +
                   static_cast<std::size_t>(__builtin_ctz(nuls));
    }
    return strnlen(text, kMaxCachedTextLength + 1);
}

// The bytes of a text of 1 to 7 bytes as a little-endian word.
[[gnu::always_inline]] inline uint64_t short_word(const char *text, std::size_t length) {
    constexpr uintptr_t kPage = 4096;  // the smallest page there is
    uint64_t word;
    if ((reinterpret_cast<uintptr_t>(text) & (kPage - 1)) <= kPage - 8) {
        std::memcpy(&word, text, 8);
        return word & ((uint64_t{1} << (8 * length)) - 1);
    }
    // Near the end of a page the word ends with the text, and starts within
    // its page: the text begins too late in it for the word to reach back past it.
    std::memcpy(&word, text + length - 8, 8);
    return word >> (8 * (8 - length));
}
#else
inline std::size_t text_length(const char *text) { return strnlen(text, kMaxCachedTextLength + 1); }

inline uint64_t short_word(const char *text, std::size_t length) {
    uint64_t word = 0;
    for (std::size_t k = 0; k < length; ++k)
        word |= uint64_t{static_cast<unsigned char>(text[k])} << (8 * k);
    return word;
}
#endif

[[gnu::always_inline]] inline uint64_t text_hash(const char *text, std::size_t length) {
    uint64_t h = mix(0x243F6A8885A308D3u, length);
    if (length < 8)
        return length ? mix(h, short_word(text, length)) : h;
    std::size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t word;
        std::memcpy(&word, text + i, 8);
        h = mix(h, word);
    }
    // The last bytes as one word, overlapping the word before it.
    if (i < length) {
        uint64_t word;
        std::memcpy(&word, text + length - 8, 8);
        h = mix(h, word);
    }
    return h;
}

// Short texts, the usual kind, are compared as two overlapping words; both
// hold length bytes, so no read goes past either.
[[gnu::always_inline]] inline bool same_bytes(const char *a, const char *b, std::size_t length) {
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

[[gnu::always_inline]] inline bool holds(const Entry &entry, const char *text, std::size_t length) {
    return entry.length == length && same_bytes(entry.text(), text, length);
}

constexpr std::size_t kBucketMask = kBuckets - 1;
constexpr int kBucketBits = __builtin_ctz(kBuckets);
static_assert(kBuckets == 1 << kBucketBits);

// A text's first bucket and its set of sightings come from the hash's upper
// bits: the low bits of the last multiplication depend on the low bits of its
// word alone, and short texts that differ in a digit or two in the middle
// would crowd together there. Crowded sets of sightings would be worse than
// slow: a set's texts would push out each other's sightings before their
// next, and be read afresh at every call while the cache had room for them.
[[gnu::always_inline]] inline std::size_t home_bucket(uint64_t hash) {
    return static_cast<std::size_t>(hash >> (64 - kBucketBits));
}

constexpr int kSightingTagBits = 16;  // the hash's top bits, in a sighting
[[gnu::always_inline]] inline std::size_t sighting_set(uint64_t hash) {
    return static_cast<std::size_t>(hash >>
                                    (64 - kSightingTagBits - __builtin_ctz(kSightingSets))) &
           (kSightingSets - 1);
}

[[gnu::always_inline]] inline Entry *find(Cache &c, uint64_t hash, const char *text,
                                          std::size_t length) {
    if (length > kLongTextLength) [[unlikely]]
        return c.long_entry && c.long_entry->hash == hash && holds(*c.long_entry, text, length)
                   ? c.long_entry
                   : nullptr;
    for (std::size_t i = home_bucket(hash);; i = (i + 1) & kBucketMask) {
        const Cache::Bucket &bucket = c.buckets[i];
        if (!bucket.entry)
            return nullptr;
        if (bucket.hash == hash && holds(*bucket.entry, text, length))
            return bucket.entry;
    }
}

void index(Cache &c, Entry *entry) {
    std::size_t i = home_bucket(entry->hash);
    while (c.buckets[i].entry)
        i = (i + 1) & kBucketMask;
    c.buckets[i] = {entry->hash, entry};
}

// Takes the entry out of the index, moving back the entries after it that
// would no longer be found past the freed slot.
void unindex(Cache &c, Entry *entry) {
    std::size_t hole = home_bucket(entry->hash);
    while (c.buckets[hole].entry != entry)
        hole = (hole + 1) & kBucketMask;
    for (std::size_t i = (hole + 1) & kBucketMask; c.buckets[i].entry; i = (i + 1) & kBucketMask) {
        const std::size_t home = home_bucket(c.buckets[i].hash);
        // Whether home lies cyclically in (hole, i]: then the entry stays.
        const bool stays = hole < i ? (home > hole && home <= i) : (home > hole || home <= i);
        if (!stays) {
            c.buckets[hole] = c.buckets[i];
            hole = i;
        }
    }
    c.buckets[hole] = {0, nullptr};
}

void forget(Cache &c, Entry *entry) {
    if (c.recent == entry)
        c.recent = nullptr;
    if (entry == c.long_entry) {
        c.long_entry = nullptr;
    } else {
        // The last slot fills the gap.
        const int last = --c.entries;
        c.slots[entry->slot] = c.slots[last];
        c.last_use[entry->slot] = c.last_use[last];
        c.slots[entry->slot]->slot = entry->slot;
        c.slots[last] = nullptr;
        unindex(c, entry);
        c.bytes -= entry->footprint;
    }
    free_entry(entry);
}

// Each allocation costs its bytes and some bookkeeping of the allocator's,
// and an aligned one up to its alignment besides.
constexpr std::size_t kAllocationOverhead =
    16 + (cache_detail::kEntryAlignment > 16 ? cache_detail::kEntryAlignment : 0);

constexpr std::size_t round_up(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// A text seen for the second time is worth compiling when the cache has room
// for it, or when fewer texts were called since its last sight than the cache
// holds, so that it is likely still to be there at its next. Otherwise (more
// texts in turn than the cache holds) compiling it would only push out one
// that is used. Notes this sight either way.
bool worth_compiling(Cache &c, uint64_t hash) {
    Sighting *const set = c.sightings[sighting_set(hash)];
    const uint32_t tag = (static_cast<uint32_t>(hash >> (64 - kSightingTagBits)) | 1u) << 16;
    const uint32_t now = c.clock & 0xFFFFu;
    // Without branches on the ways' contents, which a first sight could not
    // predict: the matching way, else the way seen longest ago (an empty one
    // counts as the oldest).
    int match = -1, victim = 0, youngest = 0;
    uint32_t oldest_age = 0, youngest_age = 0xFFFFu;
    for (int way = 0; way < kSightingWays; ++way) {
        const uint32_t age = set[way] ? (now - set[way]) & 0xFFFFu : 0xFFFFu;
        match = (set[way] & 0xFFFF0000u) == tag ? way : match;
        const bool older = age >= oldest_age;
        victim = older ? way : victim;
        oldest_age = older ? age : oldest_age;
        const bool younger = age < youngest_age;
        youngest = younger ? way : youngest;
        youngest_age = younger ? age : youngest_age;
    }
    if (match >= 0) {
        const uint32_t since = (now - set[match]) & 0xFFFFu;
        set[match] = tag | now;
        return c.entries < kCachedTexts || since <= static_cast<uint32_t>(kCachedTexts);
    }
    // More texts in turn share this set than it has ways: pushing out the
    // oldest would push out the one to come next, at every call, and none of
    // them would ever be compiled. Pushing out the newest instead keeps the
    // others until their next sight, which compiles them and frees their
    // ways for the rest.
    if (oldest_age <= static_cast<uint32_t>(kCachedTexts))
        victim = youngest;
    set[victim] = tag | now;
    return false;
}

int used_longest_ago(const Cache &c) {
    int oldest = 0;
    for (int i = 1; i < c.entries; ++i)
        if (c.last_use[i] < c.last_use[oldest])
            oldest = i;
    return oldest;
}

// A new entry's block for the text and its compiled program; throws
// std::bad_alloc.
Entry *make_entry(uint64_t hash, const char *text, std::size_t length) {
    const CompiledProgram program = compile_program(text);
    // The text and its NUL, with 15 bytes after the NUL that the recent
    // text's comparison may read; the program may lie in them.
    const std::size_t code_offset = sizeof(Entry) + round_up(length + 1, alignof(Instruction));
    // (Where a double is aligned more strictly than an instruction, as on
    // 32-bit x86, the values start at the next double's place.)
    const std::size_t values_offset =
        round_up(code_offset + program.code.size() * sizeof(Instruction), alignof(double));
    const std::size_t end = values_offset + program.values.size() * sizeof(double);
    const std::size_t size = round_up(std::max(end, sizeof(Entry) + length + 16), alignof(Entry));
    static_assert(alignof(Instruction) <= alignof(Entry) && alignof(double) <= alignof(Entry) &&
                  alignof(Entry) <= cache_detail::kEntryAlignment);
    char *const block =
        static_cast<char *>(::operator new (size, std::align_val_t{cache_detail::kEntryAlignment}));
    Entry *const entry = new (block) Entry;
    char *const stored = block + sizeof(Entry);
    std::memcpy(stored, text, length);
    std::memset(stored + length, 0, code_offset - sizeof(Entry) - length);
    if (size > end)
        std::memset(block + end, 0, size - end);
    Instruction *const code = reinterpret_cast<Instruction *>(block + code_offset);
    std::uninitialized_copy(program.code.begin(), program.code.end(), code);
    double *const values = reinterpret_cast<double *>(block + values_offset);
    std::uninitialized_copy(program.values.begin(), program.values.end(), values);
    entry->hash = hash;
    entry->length = static_cast<uint32_t>(length);
    entry->code = code;
    entry->values = values;
    entry->end_offset = program.end_offset;
    entry->end_depth = program.end_depth;
    entry->entry_code = program.entry_code;
    entry->footprint = static_cast<uint32_t>(size + kAllocationOverhead);
    entry->notes_range_errors = program.notes_range_errors;
    entry->fits = program.fits;
    return entry;
}

// Compiles the text into a new entry, pushing out the entries used longest
// ago as far as it needs room.
Entry *insert(Cache &c, uint64_t hash, const char *text, std::size_t length) {
    Entry *const kept = make_entry(hash, text, length);
    if (length > kLongTextLength) {
        if (c.long_entry)
            forget(c, c.long_entry);
        c.long_entry = kept;
        return kept;
    }
    while (c.entries > 0 &&
           (c.entries >= kCachedTexts || sizeof(Cache) + c.bytes + kept->footprint > kCacheBytes))
        forget(c, c.slots[used_longest_ago(c)]);
    kept->slot = c.entries++;
    c.slots[kept->slot] = kept;
    c.last_use[kept->slot] = ++c.uses;
    index(c, kept);
    c.bytes += kept->footprint;
    return kept;
}

// The entry for a text that is not in the cache, made now if the text is
// worth compiling; null when it is read afresh (nothing may be thrown across
// the C interface, so no memory for an entry also reads it afresh).
[[gnu::noinline]] Entry *new_entry_for(Cache &c, uint64_t hash, const char *text,
                                       std::size_t length) {
    if (!worth_compiling(c, hash)) {
        ++c.counts.first_sights;
        return nullptr;
    }
    Entry *entry;
    try {
        entry = insert(c, hash, text, length);
    } catch (const std::bad_alloc &) {
        ++c.counts.interpreted;
        return nullptr;
    }
    ++c.counts.compilations;
    if (!entry->fits) {
        ++c.counts.interpreted;
        return nullptr;
    }
    c.recent = entry;
    return entry;
}

// A text over kMaxCachedTextLength is read afresh.
[[gnu::noinline, gnu::cold]] Entry *too_long(Cache &c) {
    ++c.counts.interpreted;
    return nullptr;
}

// The entry that holds the text, made now if the text is worth compiling;
// null when it is read afresh. A text the cache holds, the usual case, is
// found here, in the caller's frame.
[[gnu::always_inline]] inline Entry *entry_for(Cache &c, const char *text) {
    ++c.clock;
    const std::size_t length = text_length(text);
    if (length > kMaxCachedTextLength) [[unlikely]]
        return too_long(c);
    const uint64_t hash = text_hash(text, length);
    Entry *const entry = find(c, hash, text, length);
    if (!entry) [[unlikely]]
        return new_entry_for(c, hash, text, length);
    if (!entry->fits) {
        ++c.counts.interpreted;
        return nullptr;
    }
    ++c.counts.hits;
    if (entry->slot >= 0)
        c.last_use[entry->slot] = ++c.uses;
    // The long entry stands outside the order of use, so the recent entry
    // may be it: the order of the others is unchanged by its calls.
    c.recent = entry;
    return entry;
}

}  // namespace

void cache_detail::free_entry(Entry *entry) {
    entry->~Entry();
    ::operator delete (static_cast<void *>(entry), std::align_val_t{kEntryAlignment});
}

#if defined(_WIN32)
void release_cache(void *cache) { delete static_cast<Cache *>(cache); }
#endif

int32_t evaluate_cached(CalcRequest *request) {
    const char *text = *request->cursor;
    if (Cache *c = cache_or_null()) {
        // A plot sends one text again and again: the entry used last is
        // compared at once, before the text's length is even known. It keeps
        // its place in the order of use: it is the newest already.
        Entry *entry = cache_detail::recent_holding(*c, text);
        if (entry)
            ++c->counts.hits;
        else
            entry = entry_for(*c, text);
        if (entry)
            return run_program(entry->program(), request);
    }
    // Only a fresh reading looks at the rows: a run reads x and y from the
    // request, and the other rows hold the same values at every call.
    set_call_rows(request->x, request->y);
    return evaluate(request);
}

int32_t run_cached_text(const char *text, double *memory, double x, double y, double *result) {
    Cache *const c = cache_or_null();
    Entry *const entry = c ? entry_for(*c, text) : nullptr;
    if (!entry)
        return kReadAfresh;
    double value;
    const int32_t code = run_recent_text(*entry, memory, x, y, &value);
    if (result)
        *result = value;
    return code;
}

int32_t evaluate_afresh(CalcRequest *request) {
    set_call_rows(request->x, request->y);
    return evaluate(request);
}

TextCacheCounts text_cache_counts() {
    const Cache *c = cache_or_null();
    if (!c)
        return {};
    TextCacheCounts counts = c->counts;
    counts.entries = static_cast<uint64_t>(c->entries) + (c->long_entry ? 1 : 0);
    counts.bytes = sizeof(Cache) + c->bytes + (c->long_entry ? c->long_entry->footprint : 0);
    return counts;
}

}  // namespace qv
