#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and starts the expression plotter.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build"
if [ -x "$root/build/bin/ostrevin" ]; then
  exec "$root/build/bin/ostrevin" "$@"
else
  exec "$root/build/bin/quorvex" "sin(pi/6)*2+sqrt(16)"
fi
