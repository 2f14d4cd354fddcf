#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The C and C++ sources follow the tree's .clang-format; clang-format -i on a
# file puts it right.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "format: not a git checkout, nothing to check"
  exit 0
fi
git ls-files -z -- '*.c' '*.cpp' '*.h' ':!:cmake/googletest-win32/*' |
  xargs -0 clang-format --dry-run --Werror
echo "format: every C and C++ source follows .clang-format"
