#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs whatever this project needs that the machine lacks (Debian 12),
# naming the packages and why before it installs them. Nothing else on the
# system is changed: the tests' decimal-comma locale is compiled into the
# build tree, from the sources in the locales package.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# The Build-Depends of debian/control, one name a line: of alternatives the
# first, without version, architecture or build-profile restrictions. The
# debhelper-compat level is a name that debhelper provides.
build_depends() {
  awk '/^Build-Depends:/ {field = 1; sub(/^Build-Depends:/, ""); print; next}
       field && /^[ \t]/ {print; next}
       {field = 0}' "$root/debian/control" |
    tr ',' '\n' | sed -e 's/|.*//' -e 's/[[(<].*//' -e 's/[[:space:]]//g' |
    sed -e 's/^debhelper-compat$/debhelper/' | grep -v '^$'
}

# Each group with what it is for.
groups=(
  "build, with the tests (debian/control's Build-Depends):build-essential $(build_depends | tr '\n' ' ')"
  "format check:clang-format"
  "tests under a display:xvfb xauth"
  "benchmarks:libbenchmark-dev libmuparser-dev"
  "fuzzer:clang libclang-rt-14-dev"
  "Debian packages:blhc devscripts file lintian desktop-file-utils appstream"
  "regenerating the tests' reference values:python3-mpmath"
)

missing=()
reasons=()
for group in "${groups[@]}"; do
  purpose=${group%%:*}
  lacking=()
  for p in ${group#*:}; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || lacking+=("$p")
  done
  if [ ${#lacking[@]} -gt 0 ]; then
    missing+=("${lacking[@]}")
    reasons+=("  for the $purpose: ${lacking[*]}")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "setup: installing with ${sudo:+sudo }apt-get (and updating its package lists first):"
  printf '%s\n' "${reasons[@]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
