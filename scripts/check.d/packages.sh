#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian packages as Debian, a user and a developer get them: builds the
# source and binary packages (scripts/package.sh, lintian included), then
#   - blhc finds dpkg-buildflags' flags on every compile and link line of the
#     build log, every compilation unit in the -dbgsym packages was compiled
#     at -O2 (never the project's own -O3), and hardening-check passes on
#     every ELF file in the packages;
#   - a second build from the source package, in another folder, at a later
#     time, under another time zone and umask and without the test suite
#     (which the first build ran), gives bit-identical .deb files;
#   - in a staged `cmake --install` and in the packages (installed with
#     apt-get and removed again when run as root, unpacked with dpkg -x
#     otherwise) the README's C example builds through pkg-config and through
#     find_package(Quorvex35), and runs against the packaged library;
#   - the menu entries and the AppStream metainfo validate;
#   - quorvex evaluates, and ostrevin starts offscreen, bound to the packaged
#     engine rather than to any other copy.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bash "$root/scripts/package.sh"

build="$root/build-package"
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
tree="$build/quorvex-$version/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)"
work="$build/staged"
arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
rm -rf "$work"
mkdir -p "$work"

fail() { echo "packages: $*" >&2; exit 1; }

# Debian's flags reached every compiler and linker call (PIE is the
# compiler's own default on Debian, so blhc is told not to look for -fPIE).
blhc --debian --bindnow "$build/build.log" || fail "blhc found calls without Debian's flags (above)"
echo "packages: every compile and link line of the build has dpkg-buildflags' flags"

debs="$work/debs"
symbols="$work/dbgsym"
for deb in "$root"/dist/*.deb; do
  case "$deb" in
    *-dbgsym_*) dpkg -x "$deb" "$symbols" ;;
    *) dpkg -x "$deb" "$debs" ;;
  esac
done

# The optimisation level each compilation unit got, as its debug information
# records it (dwz moves the shared producer strings into the .dwz files).
producers="$work/producers"
find "$symbols/usr/lib/debug" -type f -name '*.debug' | while read -r file; do
  objcopy --decompress-debug-sections "$file" "$work/unpacked.debug"
  strings -a "$work/unpacked.debug" | grep -E '^GNU C(\+\+)?[0-9]* ' || true
done | sort -u >"$producers"
[ -s "$producers" ] || fail "no compiler command lines in the -dbgsym packages"
if grep -vE ' -O2( |$)' "$producers" || grep -E ' -O(3|fast)( |$)' "$producers"; then
  fail "the compilation units above were not built at Debian's -O2"
fi
echo "packages: every compilation unit in the packages was built at -O2 ($(wc -l <"$producers") distinct compiler command lines)"

# hardening-check on every ELF file: PIE, stack protector, RELRO, BIND_NOW and
# fortified calls. Control-flow protection is not among Debian 12's hardening
# flags. A program in which not one call has a destination of known size has
# no fortified call to find, though fortify was given to every compile
# (blhc, above): that verdict alone is let through, and named.
elves=0
while IFS= read -r -d '' file; do
  file -b "$file" | grep -q '^ELF' || continue
  elves=$((elves + 1))
  name=${file#"$debs"}
  hardening-check --nocfprotection --nofortify --quiet "$file" ||
    fail "$name: hardening-check failed"
  report=$(hardening-check --verbose --nocfprotection "$file") || true
  verdict=$(sed -n 's/^ *Fortify Source functions: //p' <<<"$report")
  case "$verdict" in
    yes* | unknown*) ;;
    "no, only unprotected functions found!")
      echo "packages: $name: no call to fortify (only $(sed -n 's/^\tunprotected: //p' <<<"$report" |
        sort | tr '\n' ' ')with sizes unknown at compile time)" ;;
    *) fail "$name: fortify: $verdict" ;;
  esac
done < <(find "$debs" -type f -print0)
[ "$elves" -ge 5 ] || fail "only $elves ELF files in the packages"
echo "packages: hardening-check passes on all $elves ELF files"

# The same source, built again elsewhere and later, gives the same packages.
again="$build/again/elsewhere"
rm -rf "$build/again"
mkdir -p "$again"
dpkg-source -x "$root/dist/quorvex_$version.dsc" "$again/quorvex-$version" >/dev/null
echo "packages: building once more in ${again#"$root"/} (nocheck, TZ and umask changed)"
jobs=$(nproc 2>/dev/null || echo 2)
options=${DEB_BUILD_OPTIONS:-parallel=$jobs}
(cd "$again/quorvex-$version" && umask 0002 &&
  TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS="$options nocheck" \
    dpkg-buildpackage -us -uc -b -Pnocheck) >"$build/again/build.log" 2>&1 ||
  fail "the second build failed: $(tail -n 20 "$build/again/build.log")"
compared=0
for deb in "$root"/dist/*.deb; do
  other="$again/$(basename "$deb")"
  [ -f "$other" ] || fail "the second build made no $(basename "$deb")"
  if ! cmp "$deb" "$other"; then
    # Bit-identical packages need the same build environment: name any
    # package that was upgraded on this machine between the two builds.
    changed=$(diff <(sed -n '/^Installed-Build-Depends:/,/^[^ ]/p' "$root"/dist/*.buildinfo) \
      <(sed -n '/^Installed-Build-Depends:/,/^[^ ]/p' "$again"/*.buildinfo) | grep '^[<>]' || true)
    fail "$(basename "$deb") differs between the two builds${changed:+; the build environment changed in between:
$changed}"
  fi
  compared=$((compared + 1))
done
made=("$again"/*.deb)
[ "${#made[@]}" -eq "$compared" ] || fail "the second build made other packages"
echo "packages: the second build gave the same $compared .deb files, bit for bit"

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
  # An installed library is found by the loader itself, through its cache.
  local program output loader=()
  # (On a merged /usr, the loader's cache names /lib for /usr/lib.)
  local bound="$libdir/"
  if [ -n "$stage" ]; then loader=("LD_LIBRARY_PATH=$libdir"); else bound="(/usr)?/lib/$arch/"; fi
  for program in "$work/$name-pkg-config" "$work/$name-cmake/example"; do
    env "${loader[@]}" ldd "$program" | grep -qE "libQuorvex35.so.1 => $bound" ||
      fail "$program is not bound to $libdir/libQuorvex35.so.1"
    output=$(env "${loader[@]}" "$program") || fail "$program failed"
    [ "$output" = "1.9596976941318602" ] || fail "$program printed '$output'"
  done
  echo "packages: $name: the README's example builds through pkg-config and CMake, and runs"
}

# What cmake --install stages.
DESTDIR="$work/installed" cmake --install "$tree" >/dev/null
check_developer_files "$work/installed" installed

# What the packages hold.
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
check_ostrevin() {
  local program=$1 library=$2 status=0
  LD_DEBUG=files QT_QPA_PLATFORM=offscreen \
    timeout 5 "$program" >"$work/ostrevin.log" 2>&1 || status=$?
  [ "$status" -eq 124 ] || fail "ostrevin ended with status $status: $(tail -n 5 "$work/ostrevin.log")"
  grep -qE "calling init: $library\$" "$work/ostrevin.log" || fail "ostrevin did not bind $library"
}
LD_LIBRARY_PATH="$libdir" check_ostrevin "$debs/usr/bin/ostrevin" "$libdir/libQuorvex35.so.1"
echo "packages: quorvex evaluates and ostrevin runs, both with the packaged engine"

# Installed for real, and removed again leaving nothing: only as root, on a
# machine that has none of these packages yet.
if [ "$(id -u)" -ne 0 ]; then
  echo "packages: not root, so the packages were checked unpacked and not installed"
  exit 0
fi
names=$(for deb in "$root"/dist/*.deb; do dpkg-deb -f "$deb" Package; done | sort)
# The packages dpkg knows in any state but "not installed", with their states.
installed() {
  dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk 'substr($1, 2, 1) != "n"' | sort
}
if installed | awk '{print $2}' | grep -qxF "$names"; then
  echo "packages: some of the packages are on this machine already, so they are left alone"
  exit 0
fi
installed >"$work/before"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=300 --no-install-recommends "$root"/dist/*.deb \
  >"$work/apt-install.log" 2>&1 || fail "apt-get could not install the packages: $(tail -n 5 "$work/apt-install.log")"
installed >"$work/with"
added=$(comm -13 "$work/before" "$work/with" | awk '{print $2}')
[ -n "$added" ] || fail "apt-get installed nothing"
# shellcheck disable=SC2086
dpkg -L $names | sort -u >"$work/files"
remove_packages() {
  # shellcheck disable=SC2086 # one name a word
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=300 $added >"$work/apt-purge.log" 2>&1
}
trap remove_packages EXIT

check_developer_files "" system
[ "$(quorvex '1.5e+3 / 4')" = "375" ] || fail "the installed quorvex gave another answer"
check_ostrevin /usr/bin/ostrevin "(/usr)?/lib/$arch/libQuorvex35.so.1"
man -w quorvex35 >/dev/null || fail "man finds no quorvex35(3)"
echo "packages: installed with apt-get, the example builds and runs, quorvex and ostrevin work"

trap - EXIT
remove_packages || fail "apt-get could not remove the packages: $(tail -n 5 "$work/apt-purge.log")"
installed >"$work/after"
cmp -s "$work/before" "$work/after" ||
  fail "the package list is not what it was: $(diff "$work/before" "$work/after" | tail -n 5)"
while read -r path; do
  if [ -e "$path" ] && [ ! -d "$path" ]; then fail "$path is still there after the removal"; fi
done <"$work/files"
echo "packages: removed with apt-get purge, leaving no package and no file of theirs"
