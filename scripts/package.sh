#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the source package and the Debian packages into dist/:
#   libquorvex35-1, libquorvex35-dev, quorvex and quorvex-desktop, each with
#   its -dbgsym package, and quorvex_<version>.dsc with its tarball
# through dpkg-buildpackage (debian/), in a copy of the work tree's files that
# git tracks or does not ignore (build-package/quorvex-<version>/), so that no
# build tree or earlier output ends up in the source package. Then lintian,
# with every tag shown, looks at all of it: any tag that has no override with
# its reason fails the script.
#   bash scripts/package.sh
# DEB_BUILD_OPTIONS is honoured (nocheck, parallel=N); without parallel=N the
# build uses every core.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
dir="$root/build-package"
dist="$root/dist"
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
source="$dir/quorvex-$version"

# copy_sources <destination>: the work tree as git sees it (a file deleted but
# not yet committed stays out); outside a git checkout, everything but the
# build trees and dist/.
copy_sources() {
  mkdir -p "$1"
  if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$root" ls-files -z --cached --others --exclude-standard --deduplicate |
      while IFS= read -r -d '' file; do
        if [ -e "$root/$file" ] || [ -L "$root/$file" ]; then printf '%s\0' "$file"; fi
      done | tar -C "$root" --null --no-recursion -T - -cf - | tar -C "$1" -xf -
  else
    tar -C "$root" --anchored --exclude='./build*' --exclude=./dist --exclude='./obj-*' \
      -cf - . | tar -C "$1" -xf -
  fi
}

rm -rf "$dir" "$dist"
copy_sources "$source"
case " ${DEB_BUILD_OPTIONS:-} " in
  *" parallel="*) ;;
  *) DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc 2>/dev/null || echo 2)" ;;
esac
export DEB_BUILD_OPTIONS
echo "package: dpkg-buildpackage -us -uc in ${source#"$root"/} (DEB_BUILD_OPTIONS=$DEB_BUILD_OPTIONS)"
(cd "$source" && dpkg-buildpackage -us -uc) >"$dir/build.log" 2>&1 || {
  tail -n 40 "$dir/build.log" >&2
  echo "package: dpkg-buildpackage failed; the whole log is ${dir#"$root"/}/build.log" >&2
  exit 1
}

mkdir -p "$dist"
changes="quorvex_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes"
# The .changes file names everything the build made.
for file in "$changes" $(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]* [^ ]* [^ ]* //p' \
  "$dir/$changes"); do
  mv "$dir/$file" "$dist/"
done
ls -1 "$dist"

lintian -EvIL +pedantic --fail-on error,warning,info,pedantic,experimental \
  "$dist/$changes" | tee "$dir/lintian.log" || {
  echo "package: lintian reported the tags above" >&2
  exit 1
}
packages=("$dist"/*.deb)
echo "package: ${#packages[@]} packages and the source package in dist/; lintian reported no tag"
