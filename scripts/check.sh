#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds and runs the whole test suite twice:
# a normal build (with the benchmarks, so that they keep building, and one
# short pass of each as a test of its answers), and one with AddressSanitizer
# and UndefinedBehaviorSanitizer; then every step in scripts/check.d.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

run_suite() {
  local dir=$1; shift
  echo "== $(basename "$dir")"
  "$root/scripts/build.sh" "$dir" "$@"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

# Qt's pooled threads (image conversions) can still be ending when
# LeakSanitizer looks at the end of a window test, and it then reports such a
# thread's data (152 bytes from libQt6Core) as leaked. A window test that
# failed gets one more run; any other failure stands.
run_sanitized_suite() {
  local dir=$1; shift
  echo "== $(basename "$dir")"
  "$root/scripts/build.sh" "$dir" "$@"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" && return 0
  local failed="$dir/Testing/Temporary/LastTestsFailed.log"
  [ -s "$failed" ] || return 1
  if grep -qvE '^[0-9]+:(plotter|dialog|gallery|ui)_' "$failed"; then
    return 1
  fi
  echo "== $(basename "$dir"): the window tests that failed, once more"
  ctest --test-dir "$dir" --output-on-failure --rerun-failed
}

run_suite "$root/build" -DQV_BUILD_BENCHMARKS=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_sanitized_suite "$root/build-sanitize" -DQV_SANITIZE=ON -DQV_BUILD_BENCHMARKS=OFF

for extra in "$root"/scripts/check.d/*.sh; do
  [ -e "$extra" ] || continue
  echo "== $(basename "$extra" .sh)"
  bash "$extra"
done
