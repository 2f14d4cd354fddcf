#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every tracked source file carries its SPDX licence line; scripts/add_spdx.sh
# adds the missing ones.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "spdx: not a git checkout, nothing to check"
  exit 0
fi
if ! bash scripts/add_spdx.sh --check; then
  echo "spdx: the files above lack 'SPDX-License-Identifier: MIT'; bash scripts/add_spdx.sh adds it" >&2
  exit 1
fi
echo "spdx: every source file carries its licence line"
