// SPDX-License-Identifier: MIT
#include "bench_engine.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "quorvex35.h"
#include "texts.h"

namespace qv::bench {

namespace {

void count_calls(benchmark::State &state, std::size_t calls_per_iteration, const BenchText &text) {
    state.SetLabel(text.quorvex);
    const auto calls = static_cast<double>(calls_per_iteration);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(calls_per_iteration));
    // An inverted rate of calls: seconds per call, which the console shows as ns.
    state.counters[kPerCallCounter] = benchmark::Counter(
        calls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::string describe(const char *what, double x, double got, double want) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%s at x=%.17g: %.17g, expected %.17g", what, x, got,
                  want);
    return buffer;
}

// A figure for a wrong answer is worthless, so each benchmark first checks the
// whole sweep against the C++ reference. Empty when all is well.
std::string check_flat(const BenchText &text, const std::vector<double> &xs) {
    for (double x : xs) {
        double got = -1.0;
        int32_t code = bQuorvex(text.quorvex, nullptr, x, 0.0, &got);
        if (code != CALC_OK)
            return describe(("bQuorvex code " + std::to_string(code)).c_str(), x, got,
                            text.reference(x));
        if (!close_enough(got, text.reference(x)))
            return describe("bQuorvex", x, got, text.reference(x));
    }
    return {};
}

// muparser binds x by address; the record keeps that address stable.
struct MuparserWithX {
    mu::Parser parser;
    double x = 0.0;
    explicit MuparserWithX(const BenchText &text) {
        parser.DefineVar("x", &x);
        parser.SetExpr(text.muparser);
    }
};

std::string check_muparser(const BenchText &text, const std::vector<double> &xs) {
    try {
        MuparserWithX mp(text);
        for (double x : xs) {
            mp.x = x;
            double got = mp.parser.Eval();
            if (!close_enough(got, text.reference(x)))
                return describe("muparser", x, got, text.reference(x));
        }
    } catch (const mu::Parser::exception_type &e) {
        return "muparser: " + e.GetMsg();
    }
    return {};
}

void flat_entry(benchmark::State &state, const BenchText &text) {
    const std::vector<double> xs = sweep();
    if (std::string fault = check_flat(text, xs); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    // The same text at two addresses, taken in turn: a caller may rebuild its
    // text for every call or rewrite it in place, so the address proves
    // nothing about the content and must not be what makes a call fast.
    const std::string first = text.quorvex, second = text.quorvex;
    const char *const texts[2] = {first.c_str(), second.c_str()};

    int32_t codes = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < xs.size(); ++i) {
            double result;
            codes |= bQuorvex(texts[i & 1], nullptr, xs[i], 0.0, &result);
            benchmark::DoNotOptimize(result);
        }
    }
    if (codes != 0)
        state.SkipWithError("a timed call returned an error code");
    count_calls(state, xs.size(), text);
}

// muparser two ways: parsing the text at every call (SetExpr + Eval), or
// parsing it once and then calling Eval alone.
template <bool kParseEach> void muparser_calls(benchmark::State &state, const BenchText &text) {
    const std::vector<double> xs = sweep();
    if (std::string fault = check_muparser(text, xs); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    MuparserWithX mp(text);
    // Held outside the loop, so the string's construction is not charged to muparser.
    const mu::string_type expression = text.muparser;
    try {
        // muparser parses on the first Eval after SetExpr; keep that out of the loop.
        if constexpr (!kParseEach)
            benchmark::DoNotOptimize(mp.parser.Eval());
        for (auto _ : state) {
            for (double x : xs) {
                mp.x = x;
                if constexpr (kParseEach)
                    mp.parser.SetExpr(expression);
                double result = mp.parser.Eval();
                benchmark::DoNotOptimize(result);
            }
        }
    } catch (const mu::Parser::exception_type &e) {
        state.SkipWithError(("muparser: " + e.GetMsg()).c_str());
        return;
    }
    count_calls(state, xs.size(), text);
}

// The answers are the engine's own, bit for bit, which the check holds it to.
void plain_cpp(benchmark::State &state, const BenchText &text) {
    const std::vector<double> xs = sweep();
    for (double x : xs) {
        double got = text.engine_math(x), want = -1.0;
        int32_t code = bQuorvex(text.quorvex, nullptr, x, 0.0, &want);
        if (code != CALC_OK || std::memcmp(&got, &want, sizeof got) != 0) {
            state.SkipWithError(describe("C++ with the engine's math", x, got, want).c_str());
            return;
        }
    }
    for (auto _ : state) {
        for (double x : xs) {
            benchmark::DoNotOptimize(x);
            double result = text.engine_math(x);
            benchmark::DoNotOptimize(result);
        }
    }
    count_calls(state, xs.size(), text);
}

// The peak of the process's resident memory, in bytes, from its status file;
// -1 where there is none.
double status_bytes(const char *field) {
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1.0;
    char line[256];
    double kib = -1.0;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, length) == 0)
            kib = std::atof(line + length);
    std::fclose(status);
    return kib * 1024.0;
}

// A text far beyond the cache's limit, read afresh at every call: a brace
// list of 2^25 elements, 64 MiB in all. The counter extra_bytes is the peak
// of resident memory during the call beyond what it was before, the text
// already built: what reading the text needs besides the text itself.
void long_text(benchmark::State &state) {
    std::string text = "{+,";
    const std::size_t size = std::size_t{64} << 20;
    text.reserve(size + 1);
    while (text.size() + 2 < size)
        text += "x,";
    text += "1}";
    const double expected =
        static_cast<double>((text.size() - 5) / 2) + 1.0;  // x is 1, then the last 1
    double extra = 0.0;
    for (auto _ : state) {
        // Writing 5 there resets the peak to the present size (Linux).
        if (std::FILE *reset = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", reset);
            std::fclose(reset);
        }
        const double before = status_bytes("VmRSS:");
        double result = 0.0;
        const int32_t code = bQuorvex(text.c_str(), nullptr, 1.0, 0.0, &result);
        extra = std::max(extra, status_bytes("VmHWM:") - before);
        if (code != CALC_OK || result != expected) {
            state.SkipWithError(describe("long text", 1.0, result, expected).c_str());
            return;
        }
    }
    state.counters["text_bytes"] = static_cast<double>(text.size());
    state.counters["extra_bytes"] = extra;
}

}  // namespace

std::map<std::string, Slot> register_benchmarks() {
    struct Family {
        const char *prefix;
        Way way;
        void (*run)(benchmark::State &, const BenchText &);
    };
    static constexpr Family kFamilies[] = {
        {"bQuorvex/", Way::flat, flat_entry},
        {"muparser_parse_eval/", Way::parse_each, muparser_calls<true>},
        {"muparser_eval/", Way::parse_once, muparser_calls<false>},
        {"plain_cpp/", Way::plain, plain_cpp},
    };
    benchmark::RegisterBenchmark("bQuorvex_long_text/64MiB", long_text)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    std::map<std::string, Slot> slots;
    for (std::size_t t = 0; t < std::size(kTexts); ++t) {
        for (const Family &family : kFamilies) {
            std::string name = std::string(family.prefix) + kTexts[t].key;
            benchmark::RegisterBenchmark(name.c_str(), family.run, kTexts[t])
                ->Unit(benchmark::kMicrosecond);
            slots.emplace(name, Slot{t, family.way});
        }
    }
    return slots;
}

}  // namespace qv::bench
