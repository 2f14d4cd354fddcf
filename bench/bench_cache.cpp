// SPDX-License-Identifier: MIT
#include "bench_cache.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "bench_engine.h"
#include "brace_list.h"
#include "quorvex35.h"

namespace qv::bench {
namespace {

constexpr int kRotations[] = {1, 16, 17, 64, 1024, 4096};
// A fresh reading elsewhere runs at about these multiples of this engine's
// cached call of the same text; a first sight must stay within them.
struct FirstSightGoal {
    int length;
    double ratio;
};
constexpr FirstSightGoal kFirstSights[] = {{10, 16.0}, {100, 45.0}, {1000, 44.0}, {4000, 44.0}};
constexpr int kLengthsKiB[] = {1, 4, 16, 256, 1024};
// Many texts in turn may cost this multiple of one text repeated.
constexpr double kRotationGoal = 3.0;
constexpr int kRotationGoalTexts = 1024;

void per_call(benchmark::State &state, std::size_t calls_per_iteration) {
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(calls_per_iteration));
    state.counters[kPerCallCounter] = benchmark::Counter(
        static_cast<double>(calls_per_iteration),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::vector<std::string> rotation_texts(int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back("x*" + std::to_string(i + 2) + "+1");
    return texts;
}

double heap_in_use() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// Calls the texts in turn, rounds times, each checked.
bool rotate(const std::vector<std::string> &texts, int rounds) {
    for (int r = 0; r < rounds; ++r)
        for (std::size_t i = 0; i < texts.size(); ++i) {
            double value = 0.0;
            const double x = static_cast<double>(r);
            if (bQuorvex(texts[i].c_str(), nullptr, x, 0.0, &value) != CALC_OK ||
                value != x * static_cast<double>(i + 2) + 1.0)
                return false;
        }
    return true;
}

// N distinct short texts in turn, as an embedder evaluating N formulas over a
// table calls them. The engine's memory for them is measured on a thread of
// its own, whose every allocation is the engine's.
void rotation(benchmark::State &state, int count) {
    const std::vector<std::string> texts = rotation_texts(count);
    double bytes = 0.0;
    bool right = true;
    // The cache's own tables, made on the thread's first call, count too.
    std::thread([&] {
        const double before = heap_in_use();
        right = rotate(texts, 4);
        bytes = heap_in_use() - before;
    }).join();
    if (!right || !rotate(texts, 4)) {
        state.SkipWithError("a rotation call gave a wrong answer");
        return;
    }
    constexpr std::size_t kCalls = 4096;
    std::vector<const char *> order(kCalls);
    for (std::size_t i = 0; i < kCalls; ++i)
        order[i] = texts[i % texts.size()].c_str();
    int32_t codes = 0;
    double x = 0.0;
    for (auto _ : state) {
        for (const char *text : order) {
            double value;
            codes |= bQuorvex(text, nullptr, x, 0.0, &value);
            benchmark::DoNotOptimize(value);
        }
        x += 1.0;
    }
    if (codes != 0)
        state.SkipWithError("a timed call returned an error code");
    per_call(state, kCalls);
    state.counters[kCacheBytesCounter] = bytes;
}

// A text of the given length: a counter of digits (the part that changes)
// and a mix of operators, calls and numbers, padded with blanks.
std::string text_of_length(std::size_t length) {
    if (length < 20) {
        std::string text = "x*1000000+1";
        return text.substr(0, 2) + std::string(length - 4, '1') + "+1";
    }
    static const char *const pieces[] = {",x*3.5+1", ",sin(x)/2", ",(x-1)^2", ",abs(x)-7",
                                         ",2.25*x"};
    return test::padded_brace_list("{+,1000000", pieces, length);
}

// Where the counter's digits end in a text of text_of_length().
std::size_t counter_end(const std::string &text) { return text[0] == '{' ? 10 : text.find('+'); }

// The next value of the counter, in place: every call a text never seen.
void next_text(std::string &text, std::size_t end) {
    for (std::size_t i = end; i-- > 0 && text[i] >= '0' && text[i] <= '9';) {
        if (text[i] != '9') {
            ++text[i];
            return;
        }
        text[i] = '0';
    }
}

void first_sight(benchmark::State &state, int length) {
    std::string text = text_of_length(static_cast<std::size_t>(length));
    const std::size_t end = counter_end(text);
    int32_t codes = 0;
    for (auto _ : state) {
        next_text(text, end);
        double value;
        codes |= bQuorvex(text.c_str(), nullptr, 0.5, 0.0, &value);
        benchmark::DoNotOptimize(value);
    }
    if (codes != 0)
        state.SkipWithError("a first sight returned an error code");
    per_call(state, 1);
}

// The same text called again and again: the denominator of the first sight's
// ratio, and the cost per call of a long text.
void cached(benchmark::State &state, std::size_t length) {
    const std::string text = text_of_length(length);
    double x = 0.5;
    int32_t codes = 0;
    for (auto _ : state) {
        double value;
        codes |= bQuorvex(text.c_str(), nullptr, x, 0.0, &value);
        benchmark::DoNotOptimize(value);
        x = x == 0.5 ? 0.25 : 0.5;
    }
    if (codes != 0)
        state.SkipWithError("a cached call returned an error code");
    per_call(state, 1);
}

std::string rotation_name(int count) { return "bQuorvex_rotation/" + std::to_string(count); }
std::string first_sight_name(int length) {
    return "bQuorvex_first_sight/" + std::to_string(length);
}
std::string cached_name(std::size_t length) { return "bQuorvex_cached/" + std::to_string(length); }

}  // namespace

void register_cache_benchmarks() {
    for (int count : kRotations)
        benchmark::RegisterBenchmark(rotation_name(count).c_str(), rotation, count)
            ->Unit(benchmark::kMicrosecond);
    for (const FirstSightGoal &goal : kFirstSights) {
        benchmark::RegisterBenchmark(first_sight_name(goal.length).c_str(), first_sight,
                                     goal.length);
        benchmark::RegisterBenchmark(cached_name(static_cast<std::size_t>(goal.length)).c_str(),
                                     cached, static_cast<std::size_t>(goal.length));
    }
    for (int kib : kLengthsKiB) {
        const std::size_t length = static_cast<std::size_t>(kib) << 10;
        benchmark::RegisterBenchmark(cached_name(length).c_str(), cached, length)
            ->Unit(benchmark::kMicrosecond);
    }
}

std::string cache_tables(const std::map<std::string, double> &per_call_ns,
                         const std::map<std::string, double> &cache_bytes) {
    auto ns_of = [&](const std::string &name) {
        auto found = per_call_ns.find(name);
        return found == per_call_ns.end() ? NAN : found->second;
    };
    std::string out;
    char line[256];
    const double one = ns_of(rotation_name(1));
    if (!std::isnan(one)) {
        out += "\n| texts in turn | ns/call | vs one text | cache bytes per thread |\n"
               "|---:|---:|---:|---:|\n";
        for (int count : kRotations) {
            const double ns = ns_of(rotation_name(count));
            auto bytes = cache_bytes.find(rotation_name(count));
            std::snprintf(line, sizeof line, "| %d | %.1f | %.2fx | %.0f |\n", count, ns, ns / one,
                          bytes == cache_bytes.end() ? NAN : bytes->second);
            out += line;
        }
        const double goal_ns = ns_of(rotation_name(kRotationGoalTexts));
        std::snprintf(line, sizeof line,
                      "%d texts in turn within %.0fx of one text repeated: %s (%.2fx)\n",
                      kRotationGoalTexts, kRotationGoal,
                      goal_ns / one <= kRotationGoal ? "met" : "NOT met", goal_ns / one);
        out += line;
    }
    if (!std::isnan(ns_of(first_sight_name(kFirstSights[0].length)))) {
        out += "\n| characters | first sight ns | cached ns | ratio | goal |\n"
               "|---:|---:|---:|---:|---:|\n";
        bool met = true;
        for (const FirstSightGoal &goal : kFirstSights) {
            const double first = ns_of(first_sight_name(goal.length));
            const double again = ns_of(cached_name(static_cast<std::size_t>(goal.length)));
            met = met && first / again <= goal.ratio;
            std::snprintf(line, sizeof line, "| %d | %.1f | %.1f | %.1fx | %.0fx |\n", goal.length,
                          first, again, first / again, goal.ratio);
            out += line;
        }
        out += std::string("First sight within the ratios of a fresh reading elsewhere: ") +
               (met ? "met" : "NOT met") + "\n";
    }
    if (!std::isnan(ns_of(cached_name(std::size_t{1} << 10)))) {
        out += "\n| text | ns/call | ns/byte |\n|---:|---:|---:|\n";
        for (int kib : kLengthsKiB) {
            const double ns = ns_of(cached_name(static_cast<std::size_t>(kib) << 10));
            std::snprintf(line, sizeof line, "| %d KiB | %.0f | %.3f |\n", kib, ns,
                          ns / (static_cast<double>(kib) * 1024.0));
            out += line;
        }
    }
    return out;
}

}  // namespace qv::bench
