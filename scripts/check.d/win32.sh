#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The engine as a 32-bit Windows DLL: installs what is missing, cross-builds
# Quorvex35.dll and the engine's tests with MinGW-w64, checks the DLL's export
# table and imports, and runs the tests under Wine. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dir="$root/build-win32"
jobs=$(nproc 2>/dev/null || echo 2)

"$root/scripts/setup_win32.sh"

cmake -S "$root" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-i686.cmake" \
  -DQV_BUILD_PROGRAMS=OFF -DQV_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" -j "$jobs"

dll="$dir/bin/Quorvex35.dll"
headers=$(i686-w64-mingw32-objdump -p "$dll")

# The name table, exactly: Quorvex and _bQuorvex@28, nothing else, and no
# entry reachable by ordinal alone.
names=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$headers" |
  sed -n 's/^[[:space:]]*\[ *[0-9]*\] //p')
expected=$'Quorvex\n_bQuorvex@28'
if [ "$names" != "$expected" ]; then
  echo "win32: Quorvex35.dll exports [${names//$'\n'/, }], expected [Quorvex, _bQuorvex@28]" >&2
  exit 1
fi
entries=$(sed -n 's/^[[:space:]]*Export Address Table[[:space:]]*\([0-9a-fA-F]*\)$/\1/p' <<<"$headers" | head -n 1)
if [ "$((16#${entries:-0}))" -ne 2 ]; then
  echo "win32: Quorvex35.dll has ${entries:-no} export address entries, expected 2" >&2
  exit 1
fi

# Nothing but the system's own DLLs: the MinGW runtimes are linked in.
while read -r imported; do
  case "${imported,,}" in
    kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll | ntdll.dll) ;;
    *) echo "win32: Quorvex35.dll needs $imported, which is not a system DLL" >&2; exit 1 ;;
  esac
done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
echo "win32: exports Quorvex, _bQuorvex@28; imports $(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr '\n' ' ')"

# Console programs only: no display. The prefix is created once, before the
# tests start in parallel.
export WINEPREFIX="$dir/wineprefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wineboot -i >/dev/null 2>&1 || true
status=0
ctest --test-dir "$dir" --output-on-failure -j "$jobs" || status=$?
wineserver -k 2>/dev/null || true
exit $status
