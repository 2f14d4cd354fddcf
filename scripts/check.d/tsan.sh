#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The engine and its thread tests under ThreadSanitizer: several threads
# evaluating at once, forks taken while they do, and the per-thread rows and
# caches. Any data race the sanitizer sees fails the step.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dir="$root/build-tsan"
"$root/scripts/setup.sh"
jobs=$(nproc 2>/dev/null || echo 2)

flags="-fsanitize=thread -fno-omit-frame-pointer"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread \
  -DQV_BUILD_PROGRAMS=OFF -DQV_BUILD_BENCHMARKS=OFF >/dev/null
targets=(engine_test_concurrency engine_test_fork engine_test_keyword_table engine_test_compiled_equivalence)
cmake --build "$dir" -j "$jobs" --target "${targets[@]}"

export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
ctest --test-dir "$dir" --output-on-failure -j "$jobs" \
  -R '^engine_(Concurrency|Fork|KeywordTable\.PerCallRows|TextCache\.EachThread)' --no-tests=error
