# Sourced by the install tests: what a desktop needs under an installed root, and the installed program playing
# from its own assets, or refusing to play without them. $work is the test's temporary folder and $golden the
# folder of the golden script and its trace.

fail() { echo "FAIL: $*" >&2; exit 1; }

# check_tree <root> <program> <data folder>: the program and the data folder relative to the root.
check_tree() {
  local root=$1 program=$2 data=$3
  for file in "$program" "$data/assets/BGM.mp3" "$data/assets/L9_bg.png" share/applications/hidden-objects.desktop \
              share/metainfo/org.example.hidden_objects.metainfo.xml share/icons/hicolor/256x256/apps/hidden-objects.png; do
    [[ -e $root/$file ]] || fail "$root has no $file"
  done
  grep -qx 'Exec=hidden-objects' "$root/share/applications/hidden-objects.desktop" || fail "the entry runs something else"
  [[ $(head -c 8 "$root/share/icons/hicolor/256x256/apps/hidden-objects.png" | od -An -tx1 | tr -d ' \n') == \
     89504e470d0a1a0a ]] || fail "the icon is not a PNG"
  check_manual_page "$root" "$root/$program"
}

# The manual page, plain or compressed, names every option the program's --help names.
check_manual_page() {
  local root=$1 program=$2 page
  page=$(ls "$root"/share/man/man6/hidden-objects.6* 2> /dev/null) || fail "$root has no manual page in section 6"
  local text
  text=$(zcat -f "$page" | sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g')
  local options
  options=$("$program" --help | grep -oE -- '--[a-z][a-z-]+' | sort -u)
  [[ -n $options ]] || fail "$program --help names no option"
  for option in $options; do
    grep -qF -- "$option" <<< "$text" || fail "the manual page $page does not name $option"
  done
  grep -qF 'Exit status:' <<< "$text" || fail "the manual page $page has no exit statuses"
}

# play <program> <name>: from a folder of its own, the program plays the golden script to the golden trace.
play() {
  local program=$1 name=$2
  cp "$golden/level_one.script" "$work/level_one.script"
  (cd "$work" && "$program" --headless --script level_one.script --trace > "$work/$name.out" 2> "$work/$name.err") ||
    { cat "$work/$name.err" >&2; fail "$name: the program failed"; }
  cmp "$work/$name.out" "$golden/level_one.out" || fail "$name: the trace differs from $golden/level_one.out"
  echo "$name: $(wc -l < "$work/$name.out") trace lines, the same as the golden file"
}

# plays_only_its_own_assets <program> <asset folder> <name>: the installed program reads the assets under its own
# root, and nothing else: without the folder it says so in one line and ends with status 2 (it never falls back on
# the tree it was built in, nor plays a game of empty sprites); with a picture gone from it, it names that file
# there.
plays_only_its_own_assets() {
  local program=$1 assets=$2 name=$3 status=0
  mv "$assets" "$assets.away"
  (cd "$work" && "$program" --headless --script level_one.script > /dev/null 2> "$work/$name-none.err") || status=$?
  mv "$assets.away" "$assets"
  [[ $status == 2 ]] || { cat "$work/$name-none.err" >&2; fail "$name: without its assets, status $status, not 2"; }
  [[ $(cat "$work/$name-none.err") == "hidden-objects: the asset folder \"$assets\" does not exist" ]] ||
    { cat "$work/$name-none.err" >&2; fail "$name: without its assets, not the one line naming $assets"; }

  rm "$assets/PLAY.png"
  (cd "$work" && "$program" --headless --script level_one.script > /dev/null 2> "$work/$name.err") ||
    { cat "$work/$name.err" >&2; fail "$name: the program failed without PLAY.png"; }
  grep -qF "\"PLAY.png\": cannot open $assets/PLAY.png: " "$work/$name.err" ||
    { cat "$work/$name.err" >&2; fail "$name: the program did not look for its assets in $assets"; }
}
