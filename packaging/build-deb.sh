#!/usr/bin/env bash
# build-deb.sh <output folder> [<asset folder>]
# Builds the Debian package from debian/ with dpkg-buildpackage, in a copy of the source under
# <output folder>/source: debhelper's files and the packages, which dpkg-buildpackage writes beside the source,
# stay out of the source tree and its parent. The .deb, its -dbgsym package, .buildinfo and .changes are moved
# to <output folder>, dpkg-buildpackage's output to <output folder>/build.log, and the path of the .deb is the
# one line printed.
# An asset folder (make package gives the normal tree's) is handed to the build instead of generating the
# assets again. The copy keeps the package's CMake tree from one run to the next, so a later run rebuilds only
# what changed; that tree keeps the compiler flags of its first run, so a change of DEB_BUILD_OPTIONS or
# DEB_*FLAGS wants it removed first (rm -rf <output folder>, or make clean).
# JOBS (at most 4 unless given) is the number of build jobs.
set -euo pipefail
out=$(realpath -m "$1")
assets=${2:+$(realpath "$2")}
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(( $(nproc) < 4 ? $(nproc) : 4 ))}

version=$(dpkg-parsechangelog -l "$here/debian/changelog" -S Version)
source=$out/source/hidden-objects-$version
mkdir -p "$source"

# The source as it stands, edits included, without what git ignores (the build trees). Everything but the
# package's CMake tree (obj-*) is replaced, so that no file deleted from the source lingers; the copies keep
# their times, so the CMake tree sees only what changed.
find "$source" -mindepth 1 -maxdepth 1 ! -name 'obj-*' -exec rm -rf {} +
if git -C "$here" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  (cd "$here" && git ls-files -z --cached --others --exclude-standard |
     while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
     tar --null -T - -cf -) | tar -xf - -C "$source"
else
  (cd "$here" && tar --exclude=./.git --exclude='./build*' --exclude=./out --exclude=node_modules -cf - .) |
    tar -xf - -C "$source"
fi

# -nc: the copy is fresh but for the CMake tree, which a clean would remove.
rm -f "$out"/*.deb "$out"/*.buildinfo "$out"/*.changes
log=$out/build.log
(cd "$source" && HO_ASSET_DIR=$assets DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$jobs" \
  dpkg-buildpackage -us -uc -b -nc) > "$log" 2>&1 ||
  { tail -40 "$log" >&2; echo "build-deb.sh: dpkg-buildpackage failed; its whole output is in $log" >&2; exit 1; }
mv "$out"/source/*.deb "$out"/source/*.buildinfo "$out"/source/*.changes "$out"/
ls "$out"/hidden-objects_"$version"_*.deb
