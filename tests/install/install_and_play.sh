#!/usr/bin/env bash
# install_and_play.sh <cmake> <cpack> <build tree> <golden folder>
# Installs the build tree into a temporary prefix and packages it into a temporary folder, then runs the
# installed program and the unpacked package's program on the golden script: each must print the golden trace
# from the assets under its own root (HO_ASSETS is unset and they run in the temporary folder). The package
# must name the libraries and fonts it needs.
set -euo pipefail
cmake=$1 cpack=$2 build=$3 golden=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset HO_ASSETS

fail() { echo "FAIL: $*" >&2; exit 1; }

# The files a desktop needs, under one root.
check_tree() {
  local root=$1
  for file in bin/hidden-objects share/applications/hidden-objects.desktop \
              share/icons/hicolor/256x256/apps/hidden-objects.png \
              share/hidden-objects/assets/BGM.mp3 share/hidden-objects/assets/L9_bg.png; do
    [[ -e $root/$file ]] || fail "$root has no $file"
  done
  grep -qx 'Exec=hidden-objects' "$root/share/applications/hidden-objects.desktop" || fail "the entry runs something else"
  [[ $(head -c 8 "$root/share/icons/hicolor/256x256/apps/hidden-objects.png" | od -An -tx1 | tr -d ' \n') == \
     89504e470d0a1a0a ]] || fail "the icon is not a PNG"
}

# The program plays the script from a folder of its own; what it prints must be the golden trace.
play() {
  local program=$1 name=$2
  cp "$golden/level_one.script" "$work/level_one.script"
  (cd "$work" && "$program" --headless --script level_one.script --trace > "$work/$name.out" 2> "$work/$name.err") ||
    { cat "$work/$name.err" >&2; fail "$name: the program failed"; }
  cmp "$work/$name.out" "$golden/level_one.out" || fail "$name: the trace differs from $golden/level_one.out"
  echo "$name: $(wc -l < "$work/$name.out") trace lines, the same as the golden file"
}

# With a picture gone from the installed assets, the program names the file it could not open there: it reads
# the assets under its own root, not the build tree's.
reads_own_assets() {
  local root=$1 name=$2
  rm "$root/share/hidden-objects/assets/PLAY.png"
  (cd "$work" && "$root/bin/hidden-objects" --headless --script level_one.script > /dev/null 2> "$work/$name.err") ||
    { cat "$work/$name.err" >&2; fail "$name: the program failed without PLAY.png"; }
  grep -qF "\"PLAY.png\": cannot open $root/share/hidden-objects/assets/PLAY.png: " "$work/$name.err" ||
    { cat "$work/$name.err" >&2; fail "$name: the program did not look for its assets under $root"; }
}

"$cmake" --install "$build" --prefix "$work/prefix" > "$work/install.log" || { cat "$work/install.log" >&2; fail "install"; }
check_tree "$work/prefix"
play "$work/prefix/bin/hidden-objects" prefix
reads_own_assets "$work/prefix" prefix

"$cpack" --config "$build/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<< "$depends" | awk '{print $1}')
for needed in libsdl2-2.0-0 libpng16-16 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 fonts-liberation; do
  grep -qx "$needed" <<< "$names" || fail "the package does not depend on $needed (Depends: $depends)"
done
dpkg-deb -x "$deb" "$work/root"
check_tree "$work/root/usr"
play "$work/root/usr/bin/hidden-objects" package
reads_own_assets "$work/root/usr" package
echo "package $(basename "$deb"): Depends: $depends"
