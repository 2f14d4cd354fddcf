// SPDX-License-Identifier: MIT
// Runs the benchmarks and, after the usual console table, prints the ratios
// between the engine, muparser and plain C++ that the speed goals are stated in.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "bench_cache.h"
#include "bench_engine.h"
#include "bench_long_sums.h"
#include "benchmark_main.h"
#include "ratio_table.h"
#include "texts.h"

namespace {

using qv::bench::Slot;

class RatioReporter : public qv::bench::CheckingReporter {
public:
    RatioReporter(OutputOptions options, std::map<std::string, Slot> slots)
        : CheckingReporter(options), slots_(std::move(slots)) {}

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::vector<qv::bench::Timing> timings;
        for (std::size_t text = 0; text < std::size(qv::bench::kTexts); ++text) {
            std::array<double, 4> ns{};
            bool complete = true;
            for (std::size_t way = 0; way < ns.size(); ++way) {
                const std::vector<double> &medians = medians_[text][way];
                ns[way] = qv::bench::median(medians.empty() ? samples_[text][way] : medians);
                complete = complete && !std::isnan(ns[way]);
            }
            if (complete)
                timings.push_back({qv::bench::kTexts[text].quorvex, ns[0], ns[1], ns[2], ns[3]});
        }
        std::ostream &out = GetOutputStream();
        out << "\n";
        if (timings.size() != std::size(qv::bench::kTexts))
            out << "Ratios cover only the texts run all four ways (" << timings.size() << " of "
                << std::size(qv::bench::kTexts) << "); the goals need every text.\n";
        if (!timings.empty())
            out << qv::bench::markdown(qv::bench::summarise(timings));
        std::map<std::string, double> per_call;
        for (const auto &[name, samples] : named_samples_)
            per_call[name] = qv::bench::median(samples);
        for (const auto &[name, medians] : named_medians_)
            per_call[name] = qv::bench::median(medians);
        out << qv::bench::cache_tables(per_call, cache_bytes_);
        out.flush();
    }

private:
    void take(const Run &run) override {
        auto counter = run.counters.find(qv::bench::kPerCallCounter);
        if (counter != run.counters.end() &&
            (run.run_type != Run::RT_Aggregate || run.aggregate_name == "median")) {
            auto &by_name = run.run_type == Run::RT_Aggregate ? named_medians_ : named_samples_;
            by_name[run.run_name.function_name].push_back(counter->second.value * 1e9);
            auto bytes = run.counters.find(qv::bench::kCacheBytesCounter);
            if (bytes != run.counters.end())
                cache_bytes_[run.run_name.function_name] = bytes->second.value;
        }
        auto slot = slots_.find(run.run_name.function_name);
        if (slot == slots_.end() || counter == run.counters.end())
            return;
        // With repetitions, each one arrives on its own and then as
        // aggregates; a reporter asked for aggregates only sees just those.
        // Either way the median is what the ratios use.
        auto &ways = run.run_type == Run::RT_Aggregate ? medians_ : samples_;
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
            return;
        ways[slot->second.text][static_cast<std::size_t>(slot->second.way)].push_back(
            counter->second.value * 1e9);
    }

    std::map<std::string, Slot> slots_;
    using PerWay = std::array<std::vector<double>, 4>;  // indexed by qv::bench::Way
    std::map<std::size_t, PerWay> samples_;             // per-call ns of each run, by text
    std::map<std::size_t, PerWay> medians_;             // the median aggregates, by text
    // Every benchmark's per-call ns, by name, for the cache's tables.
    std::map<std::string, std::vector<double>> named_samples_, named_medians_;
    std::map<std::string, double> cache_bytes_;
};

}  // namespace

int main(int argc, char **argv) {
    if (!qv::bench::read_benchmark_options(&argc, argv))
        return 1;
    auto slots = qv::bench::register_benchmarks();
    qv::bench::register_long_sum_benchmarks();
    qv::bench::register_cache_benchmarks();
    RatioReporter reporter(qv::bench::console_options(), std::move(slots));
    qv::bench::run_selected_benchmarks(reporter);
    // A wrong result is a fault, unlike a slow one: only that fails the run.
    return reporter.failures() == 0 ? 0 : 1;
}
