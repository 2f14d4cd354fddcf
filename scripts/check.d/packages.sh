#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The packages as a user and a developer get them: builds the .deb files
# (scripts/package.sh, lintian included), then checks, in a staged
# `cmake --install` and in the packages unpacked with dpkg -x:
#   - the README's C example builds through pkg-config and through
#     find_package(Quorvex35), and runs against the staged library;
#   - the menu entries and the AppStream metainfo validate;
#   - quorvex evaluates, and ostrevin starts offscreen, bound to the staged
#     engine rather than to any other copy.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bash "$root/scripts/package.sh"

build="$root/build-package"
work="$build/staged"
arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
rm -rf "$work"
mkdir -p "$work"

fail() { echo "packages: $*" >&2; exit 1; }

# The README's example is the first C block of its section on the interface.
example="$work/example.c"
awk '/^## The engine.s C interface/ {section = 1}
     section && /^```c$/ {inside = 1; next}
     inside && /^```$/ {exit}
     inside {print}' "$root/README.md" >"$example"
grep -q 'bQuorvex' "$example" || fail "no C example found in README.md"

cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(readme_example C)
find_package(Quorvex35 1 REQUIRED)
add_executable(example example.c)
target_link_libraries(example PRIVATE Quorvex35::Quorvex35)
CMAKE

# Builds and runs the example against the tree under $1, both ways.
check_developer_files() {
  local stage=$1 name=$2
  local libdir="$stage/usr/lib/$arch"
  local flags
  flags=$(PKG_CONFIG_SYSROOT_DIR="$stage" PKG_CONFIG_LIBDIR="$libdir/pkgconfig" \
    pkg-config --cflags --libs quorvex35) || fail "$name: pkg-config knows no quorvex35"
  # shellcheck disable=SC2086 # the flags are words
  cc -std=c11 -Wall -Werror "$example" $flags -o "$work/$name-pkg-config"
  cmake -S "$work" -B "$work/$name-cmake" -DCMAKE_PREFIX_PATH="$stage/usr" >/dev/null
  grep -q "^Quorvex35_DIR:PATH=$libdir/cmake/Quorvex35$" "$work/$name-cmake/CMakeCache.txt" ||
    fail "$name: find_package(Quorvex35) did not take the staged package"
  cmake --build "$work/$name-cmake" >/dev/null
  local program output
  for program in "$work/$name-pkg-config" "$work/$name-cmake/example"; do
    LD_LIBRARY_PATH="$libdir" ldd "$program" | grep -q "libQuorvex35.so.1 => $libdir/" ||
      fail "$program is not bound to $libdir/libQuorvex35.so.1"
    output=$(LD_LIBRARY_PATH="$libdir" "$program") || fail "$program failed"
    [ "$output" = "1.9596976941318602" ] || fail "$program printed '$output'"
  done
  echo "packages: $name: the README's example builds through pkg-config and CMake, and runs"
}

# What cmake --install stages.
DESTDIR="$work/installed" cmake --install "$build" >/dev/null
check_developer_files "$work/installed" installed

# What the packages hold.
debs="$work/debs"
for deb in "$root"/dist/*.deb; do
  dpkg -x "$deb" "$debs"
done
check_developer_files "$debs" packages

for entry in "$debs"/usr/share/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "$entry does not validate"
done
appstreamcli validate --no-net --pedantic "$debs"/usr/share/metainfo/*.metainfo.xml >/dev/null ||
  fail "the metainfo does not validate"
for size in 48x48 64x64 128x128 scalable; do
  for icon in ostrevin pelnor quorvex-graph; do
    ls "$debs/usr/share/icons/hicolor/$size/apps/$icon".* >/dev/null 2>&1 ||
      fail "no $size icon for $icon"
  done
done
echo "packages: menu entries, metainfo and icons are in place and validate"

# The English texts, where the programs look for them from /usr/bin.
for catalog in ostrevin pelnor quorvex-graph; do
  [ -s "$debs/usr/share/quorvex/translations/${catalog}_en.qm" ] ||
    fail "no English translations for $catalog"
done
echo "packages: the programs' English translations are in place"

libdir="$debs/usr/lib/$arch"
answer=$(LD_LIBRARY_PATH="$libdir" "$debs/usr/bin/quorvex" '1.5e+3 / 4') || fail "quorvex failed"
[ "$answer" = "375" ] || fail "quorvex printed '$answer' for 1.5e+3 / 4"

# ostrevin binds the engine for its first plot, when its window is first
# shown; the loader's trace says which file it took. Still running after the
# timeout (status 124) is what a window program does.
status=0
LD_DEBUG=files LD_LIBRARY_PATH="$libdir" QT_QPA_PLATFORM=offscreen \
  timeout 5 "$debs/usr/bin/ostrevin" >"$work/ostrevin.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "ostrevin ended with status $status: $(tail -n 5 "$work/ostrevin.log")"
grep -q "calling init: $libdir/libQuorvex35.so.1" "$work/ostrevin.log" ||
  fail "ostrevin did not bind $libdir/libQuorvex35.so.1"
echo "packages: quorvex evaluates and ostrevin runs, both with the packaged engine"
