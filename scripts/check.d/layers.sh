#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails on an #include "..." that runs from a lower layer to a higher one.
# The layers, from the bottom:
#   1 engine/include      the library's C interface
#   2 engine/core         reading, evaluating, recording and running a text,
#                         the operators, the per-thread state, the platform files
#   3 engine/functions    the handlers of the keyword table's functions
#   4 the one file that names the handlers: the keyword table
#     (engine/core/keywords.cpp); everything else learns what a name is from
#     its row
#   5 the text cache and the entry points (engine/core/text_cache.*,
#     engine/core/entry_points.cpp)
#   6 ui                  the Qt layer the programs share
#   7 cli, plotter, dialog, gallery   the programs
# A file may include its own layer and any below it. Tests, benchmarks and the
# fuzzer stand above every layer and are not checked. A name without a folder
# is looked up as the engine's build finds it: beside the including file, then
# in engine/core, engine/functions and engine/include; a generated or system
# header found nowhere in the tree is no layer's.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "layers: not a git checkout, nothing to check"
  exit 0
fi

layer_of() {
  case "$1" in
  */tests/* | bench/* | fuzz/*) echo 0 ;;
  engine/include/*) echo 1 ;;
  engine/core/keywords.cpp) echo 4 ;;
  engine/core/text_cache.h | engine/core/text_cache.cpp | engine/core/entry_points.cpp) echo 5 ;;
  engine/core/*) echo 2 ;;
  engine/functions/*) echo 3 ;;
  ui/*) echo 6 ;;
  cli/* | plotter/* | dialog/* | gallery/*) echo 7 ;;
  *) echo 0 ;;
  esac
}

# The tree's file that an include of name from file means, or nothing.
resolve() {
  local file=$1 name=$2 dir candidate
  dir=$(dirname "$file")
  for candidate in "$dir/$name" "$name" engine/core/"$name" engine/functions/"$name" \
    engine/include/"$name"; do
    if [ -f "$candidate" ]; then
      realpath --relative-to="$root" "$candidate"
      return
    fi
  done
}

faults=0
while IFS= read -r line; do
  file=${line%%:*}
  from=$(layer_of "$file")
  [ "$from" -eq 0 ] && continue
  name=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' <<<"${line#*:}")
  [ -n "$name" ] || continue
  target=$(resolve "$file" "$name")
  [ -n "$target" ] || continue
  to=$(layer_of "$target")
  if [ "$to" -gt "$from" ]; then
    echo "layers: $file (layer $from) includes $target (layer $to)" >&2
    faults=$((faults + 1))
  fi
done < <(git ls-files -z -- '*.c' '*.cpp' '*.h' | xargs -0 grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"')

if [ "$faults" -ne 0 ]; then
  echo "layers: $faults include(s) run up a layer" >&2
  exit 1
fi
echo "layers: no include runs up a layer"
