// SPDX-License-Identifier: MIT
// Calls from several threads at once: each thread must get exactly what the
// same calls give one after another, whatever the others evaluate meanwhile.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "eval.h"
#include "other_thread.h"

namespace qv {
namespace {

using test::eval;
using test::Outcome;
using test::same_bits;

constexpr int kThreads = 8;

// Texts that read x and y, call handlers, fold, reach the registers, run
// long sums, and fail in every way, some of them only for some x: a range error one thread
// meets (sinh, pow, the underflowing power) must not become another's -10.
// More texts than a thread's cache holds, and one too long to be kept, so
// that compiling and interpreting overlap with cached runs.
std::vector<std::string> mixed_texts() {
    std::vector<std::string> texts = {
        "x",
        "2*x+1",
        "x*y-y",
        "sin(x)+cos(y)",
        "sqrt(abs(x))*exp(-x*x/8)+atan2(x,2)",
        "sinh(x*200)",
        "2^(-400*x)",
        "10^(x*100)",
        "x^3-2*x+1",
        "1/(x-2)",
        "{+,x,y,intmax}",
        "{^,x,2,3}",
        "maxval*x",
        "minval/x",
        "gamma(x+1)",
        "log(x)",
        "sum(3)+[B]*x",
        "mean(4)-variance(4)",
        "x%3",
        "(x+1)*(y-1)/(x*y+1)",
        "lcm(x,6)",
        "fact(x)",
        "atan(x)<1 & x>0",
        "-x^2+!x",
        "1+",
        "(x",
        // Long sums, the same ones at every x and again within a text, so
        // that each thread's memo of them is filled, replaced and read; one
        // always ends in a range error, one only at some x.
        "dcu(9999,9999)*x-dcl(9999,9999)",
        "{+,dtl(9999,x),dtu(9999,x),dtl(9999,x)}",
        "dfu(9999,9998,0.97)+x",
        "dfu(600,9998,x/100)*dfu(600,9998,0.01)",
        "dcl(601,650)+dtu(9998,1)*y",
    };
    std::string long_text = "x";
    while (long_text.size() < 5000)
        long_text += "+sin(x)*y";
    texts.push_back(long_text);
    return texts;
}

constexpr double kXs[] = {-3.5, -1.0, 0.0, 0.5, 1.0, 2.0, 3.0, 7.25};
constexpr double kY = 0.75;

double registers_for(double x) { return x * 0.5; }

Outcome evaluate_with_registers(const std::string &text, double x) {
    double memory[26] = {};
    for (int i = 0; i < 26; ++i)
        memory[i] = registers_for(x) + i;
    return eval(text.c_str(), x, kY, memory);
}

struct Expected {
    std::size_t text;
    double x;
    Outcome outcome;
};

TEST(Concurrency, EightThreadsGetTheSerialResults) {
    const std::vector<std::string> texts = mixed_texts();
    std::vector<Expected> expected;
    int errors = 0;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        for (double x : kXs) {
            Outcome outcome = evaluate_with_registers(texts[t], x);
            errors += outcome.code != CALC_OK;
            expected.push_back({t, x, outcome});
        }
    }
    // The mix has both outcomes, or it would prove little.
    ASSERT_GT(errors, 20);
    ASSERT_LT(errors, static_cast<int>(expected.size()) - 100);

    constexpr int kRounds = 60;
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::string> first_mismatch(kThreads);
    test::run_on_threads(kThreads, [&](int thread) {
        // Each thread walks the calls from its own starting point and with
        // its own stride, so that different texts overlap.
        const std::size_t count = expected.size();
        const std::size_t stride = 2 * static_cast<std::size_t>(thread) + 1;
        for (int round = 0; round < kRounds; ++round) {
            for (std::size_t k = 0; k < count; ++k) {
                const Expected &want = expected[(thread * 37 + k * stride) % count];
                Outcome got = evaluate_with_registers(texts[want.text], want.x);
                if (got.code != want.outcome.code || !same_bits(got.value, want.outcome.value)) {
                    if (mismatches[thread]++ == 0)
                        first_mismatch[thread] = texts[want.text].substr(0, 40) +
                                                 " at x=" + std::to_string(want.x) + ": code " +
                                                 std::to_string(got.code);
                }
            }
        }
    });
    for (int thread = 0; thread < kThreads; ++thread)
        EXPECT_EQ(mismatches[thread], 0)
            << "thread " << thread << ", first: " << first_mismatch[thread];
}

// The flat entry, which fills its own request, under the same load: each
// thread's x must be the one it passed.
TEST(Concurrency, EachThreadReadsItsOwnX) {
    constexpr int kCalls = 20000;
    std::vector<int> wrong(kThreads, 0);
    test::run_on_threads(kThreads, [&](int thread) {
        for (int i = 0; i < kCalls; ++i) {
            const double x = thread * 1000.0 + i;
            double result = -1.0;
            const char *text = (i & 1) ? "x+0*sin(x)" : "x";
            if (bQuorvex(text, nullptr, x, -x, &result) != CALC_OK || result != x)
                ++wrong[thread];
        }
    });
    for (int thread = 0; thread < kThreads; ++thread)
        EXPECT_EQ(wrong[thread], 0) << "thread " << thread;
}

}  // namespace
}  // namespace qv
