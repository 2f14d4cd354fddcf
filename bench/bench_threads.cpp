// SPDX-License-Identifier: MIT
// Throughput of the flat entry on several threads at once: every thread runs
// the five texts over the sweep, as several plotters in one process would.
// After the usual table it prints how many times one thread's rate the eight
// threads reach together, beside the same figure for the five functions in
// plain C++, which shares nothing at all: what the machine itself allows.
// Only a wrong answer makes it fail.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "benchmark_main.h"
#include "quorvex35.h"
#include "texts.h"

namespace {

using qv::bench::kTexts;

constexpr int kManyThreads = 8;
constexpr double kGoal = 7.0;

// Empty when every text gives its reference value over the whole sweep.
std::string check_answers(const std::vector<double> &xs) {
    for (const qv::bench::BenchText &text : kTexts) {
        for (double x : xs) {
            double got = -1.0;
            if (bQuorvex(text.quorvex, nullptr, x, 0.0, &got) != CALC_OK ||
                !qv::bench::close_enough(got, text.reference(x)))
                return std::string("wrong answer for ") + text.quorvex +
                       " at x=" + std::to_string(x);
        }
    }
    return {};
}

void flat_entry_on_threads(benchmark::State &state) {
    const std::vector<double> xs = qv::bench::sweep();
    if (std::string fault = check_answers(xs); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    int32_t codes = 0;
    for (auto _ : state) {
        for (const qv::bench::BenchText &text : kTexts) {
            for (double x : xs) {
                double result;
                codes |= bQuorvex(text.quorvex, nullptr, x, 0.0, &result);
                benchmark::DoNotOptimize(result);
            }
        }
    }
    if (codes != 0)
        state.SkipWithError("a timed call returned an error code");
    state.SetItemsProcessed(state.iterations() *
                            static_cast<int64_t>(xs.size() * std::size(kTexts)));
}

void plain_cpp_on_threads(benchmark::State &state) {
    const std::vector<double> xs = qv::bench::sweep();
    for (auto _ : state) {
        for (const qv::bench::BenchText &text : kTexts) {
            for (double x : xs) {
                double result = text.reference(x);
                benchmark::DoNotOptimize(result);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<int64_t>(xs.size() * std::size(kTexts)));
}

BENCHMARK(flat_entry_on_threads)
    ->Threads(1)
    ->Threads(kManyThreads)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(plain_cpp_on_threads)
    ->Threads(1)
    ->Threads(kManyThreads)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Calls per second of all threads together, by benchmark and thread count,
// from the median of the repetitions when there are several.
class ThroughputReporter : public qv::bench::CheckingReporter {
public:
    using CheckingReporter::CheckingReporter;

    void Finalize() override {
        ConsoleReporter::Finalize();
        const double engine = ratio("flat_entry_on_threads"), plain = ratio("plain_cpp_on_threads");
        std::ostream &out = GetOutputStream();
        if (std::isnan(engine)) {
            out << "\nThe throughput ratio needs the 1-thread and the " << kManyThreads
                << "-thread runs of flat_entry_on_threads.\n";
            return;
        }
        char line[240];
        std::snprintf(line, sizeof line,
                      "\n%d threads: %.2f× the calls per second of one thread (%.1f M/s against "
                      "%.1f M/s); goal %.0f×: %s\n",
                      kManyThreads, engine, rate_of({"flat_entry_on_threads", kManyThreads}) / 1e6,
                      rate_of({"flat_entry_on_threads", 1}) / 1e6, kGoal,
                      engine >= kGoal ? "met" : "not met");
        out << line;
        if (!std::isnan(plain)) {
            std::snprintf(line, sizeof line,
                          "The same functions in plain C++ on this machine: %.2f× on %d threads\n",
                          plain, kManyThreads);
            out << line;
        }
        out.flush();
    }

private:
    using Key = std::pair<std::string, int>;  // benchmark, threads

    void take(const Run &run) override {
        auto rate = run.counters.find("items_per_second");
        if (rate == run.counters.end())
            return;
        const Key key{run.run_name.function_name, static_cast<int>(run.threads)};
        if (run.run_type == Run::RT_Aggregate) {
            if (run.aggregate_name == "median")
                medians_[key] = rate->second.value;
        } else {
            samples_[key] = rate->second.value;
        }
    }

    double rate_of(const Key &key) const {
        for (const auto *rates : {&medians_, &samples_}) {
            auto found = rates->find(key);
            if (found != rates->end())
                return found->second;
        }
        return std::nan("");
    }

    double ratio(const std::string &name) const {
        return rate_of({name, kManyThreads}) / rate_of({name, 1});
    }

    std::map<Key, double> medians_;
    std::map<Key, double> samples_;
};

}  // namespace

int main(int argc, char **argv) {
    if (!qv::bench::read_benchmark_options(&argc, argv))
        return 1;
    ThroughputReporter reporter(qv::bench::console_options());
    qv::bench::run_selected_benchmarks(reporter);
    return reporter.failures() == 0 ? 0 : 1;
}
