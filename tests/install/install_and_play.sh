#!/usr/bin/env bash
# install_and_play.sh <cmake> <build tree> <golden folder>
# Installs the build tree into a temporary prefix, as `cmake --install build --prefix ~/.local` does, and runs the
# installed program from a temporary folder: it must print the golden trace from the assets under its own prefix,
# and refuse to play without them. Nothing is installed on the machine.
set -euo pipefail
cmake=$1 build=$2 golden=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset HO_ASSETS
source "$(dirname "$0")/installed_tree.sh"

"$cmake" --install "$build" --prefix "$work/prefix" > "$work/install.log" || { cat "$work/install.log" >&2; fail "install"; }
check_tree "$work/prefix" bin/hidden-objects share/hidden-objects
play "$work/prefix/bin/hidden-objects" prefix
plays_only_its_own_assets "$work/prefix/bin/hidden-objects" "$work/prefix/share/hidden-objects/assets" prefix
