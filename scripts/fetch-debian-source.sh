#!/usr/bin/env bash
# Unpacks the Debian source of a package (default libplist) into a folder, for the WebAssembly build, which
# compiles it with emcc; <folder>/source then names the unpacked tree. Uses a private sources list and package
# lists, so the machine's apt set-up is left alone.
#   scripts/fetch-debian-source.sh <folder> [package]
set -euo pipefail
dest=$1
package=${2:-libplist}
[[ -f "$dest/.unpacked" ]] && exit 0
command -v dpkg-source >/dev/null || { echo "dpkg-source is missing (package dpkg-dev)" >&2; exit 1; }
mkdir -p "$dest"
dest=$(cd "$dest" && pwd)
state="$dest/.apt"
mkdir -p "$state/lists/partial" "$state/archives/partial"
# The source entries mirror the machine's own Debian archive entries (whatever mirror it is set up with).
mkdir -p "$state/sources.list.d"
: > "$state/sources.list"
[[ -f /etc/apt/sources.list ]] && sed -nE 's/^deb (.*)/deb-src \1/p' /etc/apt/sources.list > "$state/sources.list"
for list in /etc/apt/sources.list.d/*.sources; do
  [[ -f "$list" ]] && grep -q debian-archive-keyring "$list" || continue
  sed -E 's/^Types:.*/Types: deb-src/' "$list" > "$state/sources.list.d/$(basename "$list")"
done
apt_options=(-o "Dir::Etc::SourceList=$state/sources.list" -o "Dir::Etc::SourceParts=$state/sources.list.d"
             -o "Dir::State::Lists=$state/lists" -o "Dir::Cache::Archives=$state/archives"
             -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root")
apt-get "${apt_options[@]}" update -qq
(cd "$dest" && apt-get "${apt_options[@]}" source -qq "$package" >/dev/null)
tree=$(find "$dest" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1)
[[ -n "$tree" ]] || { echo "apt-get source $package unpacked nothing in $dest" >&2; exit 1; }
ln -sfn "$(basename "$tree")" "$dest/source"
touch "$dest/.unpacked"
