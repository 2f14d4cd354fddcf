#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs whatever this project needs that the machine lacks (Debian 12),
# naming the packages and why before it installs them. Nothing else on the
# system is changed: the tests' decimal-comma locale is compiled into the
# build tree, from the sources in the locales package.
set -euo pipefail

# Each group with what it is for.
groups=(
  "build:cmake g++ make pkg-config"
  "format check:clang-format"
  "tests:libgtest-dev libgmock-dev locales xvfb xauth fonts-ipafont-gothic"
  "benchmarks:libbenchmark-dev libmuparser-dev"
  "window programs:qt6-base-dev qt6-svg-dev libgl-dev"
  "window programs' English texts and Qt's own in their language:qt6-l10n-tools qt6-translations-l10n"
  "command line:libedit-dev libbsd-dev"
  "fuzzer:clang libclang-rt-14-dev"
  "manual pages:scdoc man-db groff-base"
  "Debian packages:dpkg-dev fakeroot file lintian desktop-file-utils appstream"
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
