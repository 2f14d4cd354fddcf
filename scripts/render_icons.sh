#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders each program's scalable icon into the PNG sizes that are installed
# beside it (the PNGs are kept in the tree, so a build needs no SVG renderer).
# Run after editing an icons/*.svg; needs rsvg-convert (Debian's librsvg2-bin).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
for svg in "$root"/plotter/icons/*.svg "$root"/dialog/icons/*.svg "$root"/gallery/icons/*.svg; do
  folder=$(dirname "$svg")
  name=$(basename "$svg" .svg)
  for size in 48 64 128; do
    mkdir -p "$folder/$size"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$folder/$size/$name.png"
  done
done
