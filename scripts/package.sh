#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages from a clean tree into dist/:
#   libquorvex35-1, libquorvex35-dev, quorvex and quorvex-desktop
# with Debian's compiler and linker flags (dpkg-buildflags), stripped, with
# their dependencies from dpkg-shlibdeps, then has lintian look at them: any
# error fails the script. The build tree is build-package/.
#   bash scripts/package.sh [cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-package"
dist="$root/dist"
"$root/scripts/setup.sh"
jobs=$(nproc 2>/dev/null || echo 2)

rm -rf "$dir" "$dist"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DQV_BUILD_BENCHMARKS=OFF "$@" >/dev/null
cmake --build "$dir" -j "$jobs"
(cd "$dir" && cpack -G DEB -B "$dist" >/dev/null)
# CPack's own working folders stay in the build tree.
rm -rf "$dist/_CPack_Packages"

# CPack gives a library under /usr/lib a postinst and a postrm that run
# ldconfig. The package's ldconfig trigger already does that, and a postrm
# would leave the package in dpkg's "config-files" state after a removal:
# the library package is rebuilt without them.
library=$(ls "$dist"/libquorvex35-1_*.deb)
unpacked="$dir/library-package"
rm -rf "$unpacked"
dpkg-deb -R "$library" "$unpacked"
rm -f "$unpacked/DEBIAN/postinst" "$unpacked/DEBIAN/postrm"
dpkg-deb --root-owner-group -Zxz -b "$unpacked" "$library" >/dev/null

ls -1 "$dist"/*.deb
lintian --fail-on error --suppress-tags-from-file "$root/packaging/lintian-suppressed" \
  "$dist"/*.deb
echo "package: $(ls "$dist"/*.deb | wc -l) packages in dist/, lintian found no error"
