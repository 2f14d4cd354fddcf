#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Puts "SPDX-License-Identifier: MIT" at the top of every tracked source file,
# in the comment syntax of its format; a file that has it is left alone, so the
# script can run again after files are added.
#   bash scripts/add_spdx.sh           add the line where it is missing
#   bash scripts/add_spdx.sh --check   list the files without it; exit 1 if any
# Where a format needs something first (a shebang, an XML declaration, the
# title line of a manual page), the line goes right after it. Formats without
# comments (images, fuzzer seeds, the licence itself) and the README, whose
# first lines are its two commands, are skipped.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
tag="SPDX-License-Identifier: MIT"
mode=${1:-add}
case "$mode" in add | --check) ;; *) echo "usage: $0 [--check]" >&2; exit 2 ;; esac

# The comment line for a file, or nothing for a format that is skipped.
comment_for() {
  case "$1" in
    engine/include/*.h | *.c | *.map) echo "/* $tag */" ;;
    *.cpp | *.h | *.h.in) echo "// $tag" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.cmake.in | *.sh | *.pl | .ci/run | \
      .gitignore | *.dict | *.desktop | *.pc.in) echo "# $tag" ;;
    *.def | *.scd) echo "; $tag" ;;
    *.qrc | *.svg | *.xml | *.xml.in) echo "<!-- $tag -->" ;;
    *) ;;
  esac
}

# How many leading lines must stay first: a shebang, an XML declaration, or
# the preamble line scdoc insists on.
keep_first() {
  local file=$1 first
  first=$(head -n 1 "$file")
  case "$first" in
    '#!'* | '<?xml'*) echo 1 ;;
    *) case "$file" in *.scd) echo 1 ;; *) echo 0 ;; esac ;;
  esac
}

missing=0
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue
  line=$(comment_for "$file")
  [ -n "$line" ] || continue
  head -n 3 "$file" | grep -qxF "$line" && continue
  if [ "$mode" = --check ]; then
    echo "no SPDX line: $file"
    missing=1
    continue
  fi
  keep=$(keep_first "$file")
  tmp=$(mktemp)
  { head -n "$keep" "$file"; echo "$line"; tail -n +"$((keep + 1))" "$file"; } >"$tmp"
  chmod --reference="$file" "$tmp"
  mv "$tmp" "$file"
done < <(git ls-files -z)
exit $missing
