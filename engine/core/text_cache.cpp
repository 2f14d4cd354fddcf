// A text is known by its bytes alone: the caller may build it anew for every
// call or rewrite it in place, so its address proves nothing. The length and a
// hash find the entry; a comparison of the bytes confirms it.
#include "text_cache.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "compiled_program.h"
#include "evaluator.h"

namespace qv {
namespace {

struct Entry {
    uint64_t hash = 0;
    std::size_t length = 0;
    uint64_t last_use = 0;  // 0: holds nothing
    std::string text;
    CompiledProgram program;
};

struct Cache {
    Entry entries[kCachedTexts];
    int recent = 0;  // the entry used last: a plot asks for it again and again
    uint64_t clock = 0;
    std::vector<double> stack = std::vector<double>(64);
    TextCacheCounts counts;
};

thread_local Cache cache;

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

bool holds(const Entry &entry, const char *text, std::size_t length) {
    return entry.last_use != 0 && entry.length == length &&
           std::memcmp(entry.text.data(), text, length) == 0;
}

Entry *find(Cache &c, const char *text, std::size_t length) {
    if (holds(c.entries[c.recent], text, length))
        return &c.entries[c.recent];
    const uint64_t hash = text_hash(text, length);
    for (int i = 0; i < kCachedTexts; ++i) {
        Entry &entry = c.entries[i];
        if (entry.hash == hash && holds(entry, text, length)) {
            c.recent = i;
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
    entry.last_use = 0;
    entry.text.assign(text, length);
    entry.program = compile_program(text);
    if (c.stack.size() < static_cast<std::size_t>(entry.program.max_stack))
        c.stack.resize(static_cast<std::size_t>(entry.program.max_stack));
    entry.hash = text_hash(text, length);
    entry.length = length;
    c.recent = victim;
    return &entry;
}

}  // namespace

int32_t evaluate_cached(CalcRequest *request) {
    const char *text = *request->cursor;
    const std::size_t length = strnlen(text, kMaxCachedTextLength + 1);
    Cache &c = cache;
    if (length > kMaxCachedTextLength) {
        ++c.counts.interpreted;
        return evaluate(request);
    }
    Entry *entry = find(c, text, length);
    if (entry) {
        ++c.counts.hits;
    } else {
        // Nothing may be thrown across the C interface: without memory for
        // the entry, the text is read the old way.
        try {
            entry = insert(c, text, length);
        } catch (const std::bad_alloc &) {
            ++c.counts.interpreted;
            return evaluate(request);
        }
        ++c.counts.compilations;
    }
    entry->last_use = ++c.clock;
    return run_program(entry->program, request, c.stack.data());
}

TextCacheCounts text_cache_counts() { return cache.counts; }

}  // namespace qv
