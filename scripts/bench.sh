#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the engine and its benchmarks in Release and runs them:
#   scripts/bench.sh [benchmark options...]   e.g. --benchmark_filter=sin
# Prints the usual per-benchmark table, then the ratios to muparser that the
# engine's speed goals are stated in. Only a wrong answer makes it fail.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-bench"
"$root/scripts/setup.sh"
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release \
  -DQV_BUILD_BENCHMARKS=ON -DQV_BUILD_PROGRAMS=OFF >/dev/null
cmake --build "$dir" -j "$jobs" --target bench_engine
# Five repetitions of each benchmark, run in a random order among the
# others', each text's ratio taken from the medians: on a shared machine the
# load drifts, and run in turn the two sides of a ratio would meet different
# loads. One core, so that the figures do not wander with the scheduler.
pin=()
command -v taskset >/dev/null && pin=(taskset -c 0)
exec "${pin[@]}" "$dir/bin/bench_engine" --benchmark_repetitions=5 \
  --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true "$@"
