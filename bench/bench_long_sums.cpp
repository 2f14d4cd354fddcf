// SPDX-License-Identifier: MIT
#include "bench_long_sums.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "quorvex35.h"

namespace qv::bench {

namespace {

// A brace list {+,call,call,...} as long as stays under 4 KiB: longer texts
// are not kept compiled, and a + chain of that many operands is too deep.
constexpr std::size_t kLongestText = 4095;

struct LongSumForm {
    const char *key;
    std::string (*call)(int index);  // the text's index-th call
};

std::string numbered_chi_square(int index) { return "dcu(x," + std::to_string(9000 + index) + ")"; }

// The first four repeat one call, the last gives every call its own chi-square
// value; every call runs a sum at about 10,000 degrees of freedom. With y odd,
// as x is, the F sum runs over both counts, its longest path.
const LongSumForm kForms[] = {
    {"dcu_repeated", [](int) { return std::string("dcu(x,x)"); }},
    {"dcl_repeated", [](int) { return std::string("dcl(x,x)"); }},
    {"dtl_repeated", [](int) { return std::string("dtl(x,1)"); }},
    {"dfu_repeated", [](int) { return std::string("dfu(x,y,1)"); }},
    {"dcu_distinct", numbered_chi_square},
};

struct LongSumText {
    std::string text;
    std::vector<std::string> calls;
};

LongSumText build_text(const LongSumForm &form) {
    LongSumText built{"{+", {}};
    for (int index = 0;; ++index) {
        std::string call = form.call(index);
        if (built.text.size() + 1 + call.size() + 1 > kLongestText)
            break;
        built.text += "," + call;
        built.calls.push_back(std::move(call));
    }
    built.text += "}";
    return built;
}

// Odd counts near 10,000, twice as many as a thread's memo of long sums
// keeps: taken in turn, no text finds a sum of its own already there, and
// each pays for its first call as a text evaluated once would.
std::vector<double> degrees_in_turn() {
    std::vector<double> xs;
    for (int i = 0; i < 16; ++i)
        xs.push_back(9999.0 - 2 * i);
    return xs;
}

constexpr double kY = 9997.0;

// The text against its calls evaluated one by one and added in its order, as
// the brace form adds them. Empty when every x gives that sum exactly.
std::string check_text(const LongSumText &built, const std::vector<double> &xs) {
    for (double x : xs) {
        double want = 0.0;
        for (std::size_t i = 0; i < built.calls.size(); ++i) {
            double value = 0.0;
            int32_t code = bQuorvex(built.calls[i].c_str(), nullptr, x, kY, &value);
            if (code != CALC_OK)
                return built.calls[i] + " gives code " + std::to_string(code);
            want = i == 0 ? value : want + value;
        }
        double got = -1.0;
        int32_t code = bQuorvex(built.text.c_str(), nullptr, x, kY, &got);
        if (code != CALC_OK || std::memcmp(&got, &want, sizeof got) != 0) {
            char buffer[160];
            std::snprintf(buffer, sizeof buffer, "at x=%.17g: code %d, %.17g, expected %.17g", x,
                          code, got, want);
            return buffer;
        }
    }
    return {};
}

void long_sum_text(benchmark::State &state, const LongSumForm &form) {
    const LongSumText built = build_text(form);
    const std::vector<double> xs = degrees_in_turn();
    if (std::string fault = check_text(built, xs); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    int32_t codes = 0;
    std::size_t turn = 0;
    for (auto _ : state) {
        double result;
        codes |= bQuorvex(built.text.c_str(), nullptr, xs[turn++ % xs.size()], kY, &result);
        benchmark::DoNotOptimize(result);
    }
    if (codes != 0)
        state.SkipWithError("a timed call returned an error code");
    state.SetLabel(built.calls.front() + " ... (" + std::to_string(built.text.size()) +
                   " characters)");
    state.counters["calls"] = static_cast<double>(built.calls.size());
}

}  // namespace

void register_long_sum_benchmarks() {
    for (const LongSumForm &form : kForms)
        benchmark::RegisterBenchmark((std::string("bQuorvex_long_sums/") + form.key).c_str(),
                                     long_sum_text, form)
            ->Unit(benchmark::kMillisecond);
}

}  // namespace qv::bench
