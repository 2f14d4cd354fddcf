#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the three window programs on Qt's offscreen platform and writes their
# pictures to screenshots/, which the AppStream metainfo names by the
# project's address. Run it after a change to what a window shows, look at
# the pictures, and commit them.
#   bash scripts/screenshots.sh [BUILD FOLDER]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target take_screenshots -j4 >/dev/null
# The engine's reading of numbers and the captions' fonts must not follow
# whoever runs the script.
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen "$build/bin/take_screenshots" "$root/screenshots"
