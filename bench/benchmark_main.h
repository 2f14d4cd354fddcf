// SPDX-License-Identifier: MIT
// The frame that every benchmark program's main shares: Google Benchmark's
// options read from the command line, then the benchmarks they select run.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <vector>

namespace qv::bench {

// The library's options taken out of argv; false, with the unknown ones
// named, when anything is left.
inline bool read_benchmark_options(int *argc, char **argv) {
    benchmark::Initialize(argc, argv);
    return !benchmark::ReportUnrecognizedArguments(*argc, argv);
}

// The console's table, in colour at a terminal.
inline benchmark::ConsoleReporter::OutputOptions console_options() {
    return isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                 : benchmark::ConsoleReporter::OO_Tabular;
}

// The console's table, with a count of the runs that failed: a benchmark
// fails on a wrong answer, never on a time. Every other run goes to take().
class CheckingReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                ++failures_;
            else
                take(run);
        }
    }

    int failures() const { return failures_; }

protected:
    virtual void take(const Run &run) = 0;

private:
    int failures_ = 0;
};

// Runs the selected benchmarks, through reporter or the console's own.
inline void run_selected_benchmarks(benchmark::BenchmarkReporter &reporter) {
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
inline void run_selected_benchmarks() {
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

}  // namespace qv::bench
