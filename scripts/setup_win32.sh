#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the Windows cross build of the engine needs and the machine
# lacks (Debian 12): the 32-bit MinGW-w64 compiler, Wine with its 32-bit part
# (which needs the i386 architecture) and the GoogleTest source.
set -euo pipefail

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

packages=(cmake make g++-mingw-w64-i686 binutils-mingw-w64-i686 googletest wine wine32:i386)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  echo "adding the i386 architecture for wine32"
  $sudo dpkg --add-architecture i386
fi
echo "installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
