#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a program or shared library under the given files and folders has
# a run path (RUNPATH or RPATH) with an empty entry or a relative one that does
# not start at $ORIGIN: the loader reads either as the current directory, so
# whoever can write there could plant a library in the program.
#   check_run_paths.sh [--exclude FOLDER]... FILE_OR_FOLDER...
set -uo pipefail
excluded=()
given=()
while [ $# -gt 0 ]; do
  case "$1" in
    --exclude) excluded+=("$(realpath -m "$2")"); shift 2 ;;
    *) given+=("$1"); shift ;;
  esac
done
if [ ${#given[@]} -eq 0 ]; then
  echo "usage: check_run_paths.sh [--exclude FOLDER]... FILE_OR_FOLDER..." >&2
  exit 2
fi

is_excluded() {
  local path
  path=$(realpath -m "$1")
  for folder in "${excluded[@]+"${excluded[@]}"}"; do
    case "$path/" in "$folder"/*) return 0 ;; esac
  done
  return 1
}

# Programs are the executable files, libraries the *.so* ones; CMake's own
# probes of the compiler in CMakeFiles/ are neither.
candidates() {
  for start in "${given[@]}"; do
    if [ -f "$start" ]; then
      printf '%s\0' "$start"
    else
      find "$start" -path '*/CMakeFiles' -prune -o -type f \
        \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) -print0
    fi
  done
}

checked=0
faults=0
while IFS= read -r -d '' file; do
  is_excluded "$file" && continue
  [ "$(head -c 4 "$file" | od -An -tx1 | tr -d ' \n')" = 7f454c46 ] || continue
  checked=$((checked + 1))
  dynamic=$(readelf -d "$file" 2>/dev/null) || continue
  while IFS= read -r line; do
    kind=$(sed -E 's/.*Library (runpath|rpath): \[.*/\1/' <<<"$line")
    value=$(sed -E 's/.*Library (runpath|rpath): \[(.*)\]$/\2/' <<<"$line")
    # An entry per ':'; the extra ':' keeps a trailing empty entry.
    IFS=: read -r -a entries <<<"$value:"
    [ ${#entries[@]} -eq 0 ] && entries=("")
    for entry in "${entries[@]}"; do
      reason=
      case "$entry" in
        '') reason="an empty entry" ;;
        /* | '$ORIGIN' | '$ORIGIN'/* | '${ORIGIN}' | '${ORIGIN}'/*) ;;
        *) reason="the relative entry '$entry'" ;;
      esac
      if [ -n "$reason" ]; then
        echo "$file: $kind [$value] has $reason" >&2
        faults=$((faults + 1))
      fi
    done
  done < <(grep -E 'Library (runpath|rpath): \[' <<<"$dynamic")
done < <(candidates)

if [ "$checked" -eq 0 ]; then
  echo "no program or library found in ${given[*]}" >&2
  exit 1
fi
if [ "$faults" -ne 0 ]; then
  echo "$faults bad run-path entries in $checked programs and libraries" >&2
  exit 1
fi
echo "run paths of $checked programs and libraries: no empty or relative entry"
