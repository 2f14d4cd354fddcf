// Runs the benchmarks and, after the usual console table, prints the ratios
// between the engine and muparser that the speed goals are stated in.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "bench_engine.h"
#include "ratio_table.h"
#include "texts.h"

namespace {

using qv::bench::Slot;
using qv::bench::Way;

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(OutputOptions options, std::map<std::string, Slot> slots)
        : ConsoleReporter(options), slots_(std::move(slots)) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred) {
                ++failures_;
                continue;
            }
            // Repetitions arrive one by one; their median is taken at the end,
            // so the aggregates that benchmark adds are not counted twice.
            if (run.run_type != Run::RT_Iteration)
                continue;
            auto slot = slots_.find(run.run_name.function_name);
            auto counter = run.counters.find(qv::bench::kPerCallCounter);
            if (slot == slots_.end() || counter == run.counters.end())
                continue;
            samples_[slot->second.text][static_cast<std::size_t>(slot->second.way)].push_back(
                counter->second.value);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::vector<qv::bench::Timing> timings;
        for (const auto &[text, ways] : samples_) {
            if (ways[0].empty() || ways[1].empty() || ways[2].empty())
                continue;
            timings.push_back({qv::bench::kTexts[text].quorvex, qv::bench::median(ways[0]),
                               qv::bench::median(ways[1]), qv::bench::median(ways[2])});
        }
        std::ostream &out = GetOutputStream();
        out << "\n";
        if (timings.size() != std::size(qv::bench::kTexts))
            out << "Ratios cover only the texts run all three ways (" << timings.size() << " of "
                << std::size(qv::bench::kTexts) << "); the goals need every text.\n";
        if (!timings.empty())
            out << qv::bench::markdown(qv::bench::summarise(timings));
        out.flush();
    }

    int failures() const { return failures_; }

private:
    std::map<std::string, Slot> slots_;
    std::map<std::size_t, std::array<std::vector<double>, 3>> samples_;
    int failures_ = 0;
};

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    auto slots = qv::bench::register_benchmarks();
    auto options = isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                         : benchmark::ConsoleReporter::OO_Tabular;
    RatioReporter reporter(options, std::move(slots));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A wrong result is a fault, unlike a slow one: only that fails the run.
    return reporter.failures() == 0 ? 0 : 1;
}
