#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the engine's fuzzer with clang in its own tree and runs it for about a
# minute from the texts of the engine's test tables and the seeds in fuzz/seeds.
# Fails on any crash, leak, undefined behaviour, input slower than 1 s (the
# harness measures it, for every text), or an engine that breaks a promise of
# its interface; the input that did it is left
# in build-fuzz/fuzz-run/artifacts and can be replayed with
#   build-fuzz/bin/fuzz_engine <file>
# Extra arguments go to the fuzzer (for a longer run: -max_total_time=900 -jobs=4 -workers=4).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dir="$root/build-fuzz"
run="$dir/fuzz-run"
"$root/scripts/setup.sh"
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S "$root" -B "$dir" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_FUZZ=ON \
  -DQV_BUILD_PROGRAMS=OFF -DQV_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" -j "$jobs" --target fuzz_engine

# A fresh corpus each time: what the fuzzer adds stays in the build tree.
rm -rf "$run"
mkdir -p "$run/corpus" "$run/artifacts"
perl "$root/fuzz/seeds_from_tests.pl" "$run/corpus" "$root"/engine/tests/test_*.cpp
cp "$root"/fuzz/seeds/* "$run/corpus/"

cd "$run"
status=0
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$dir/bin/fuzz_engine" -max_total_time=60 -timeout=120 -report_slow_units=120 -rss_limit_mb=2048 \
    -detect_leaks=1 -print_final_stats=1 -dict="$root/fuzz/engine.dict" \
    -artifact_prefix="$run/artifacts/" \
    "$@" "$run/corpus" || status=$?

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$run/artifacts")" ]; then
  echo "fuzz: failed (status $status); inputs kept in $run/artifacts:" >&2
  ls -l "$run/artifacts" >&2
  exit 1
fi
echo "fuzz: no fault found"
