#!/usr/bin/env bash
# debian_package.sh <build tree> <asset folder> <golden folder> <version>
# Builds the Debian package as `make package` does (into <build tree>/package), then checks it as Debian and a
# desktop would: lintian without an error or a warning, the desktop entry and the AppStream metainfo valid, the
# versions agreeing, the libraries and fonts it needs depended on. Unpacked into a temporary folder (nothing is
# installed on the machine), its program under usr/games plays the golden script from usr/share/games.
set -euo pipefail
build=$1 assets=$2 golden=$3 version=$4
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset HO_ASSETS
source "$here/installed_tree.sh"

deb=$(bash "$here/../../packaging/build-deb.sh" "$build/package" "$assets") || fail "the package did not build"
dbgsym=$(dirname "$deb")/hidden-objects-dbgsym_${version}_$(dpkg-deb -f "$deb" Architecture).deb
[[ -f $dbgsym ]] || fail "no debug symbols package $dbgsym"

# Informational tags are shown, and pass.
lintian --fail-on error,warning --display-info "$deb" "$dbgsym" 2>&1 | tee "$work/lintian.log" ||
  fail "lintian: $(cat "$work/lintian.log")"

[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "the package is version $(dpkg-deb -f "$deb" Version), not $version"
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<< "$depends" | awk '{print $1}')
for needed in libsdl2-2.0-0 libpng16-16 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 fonts-liberation; do
  grep -qx "$needed" <<< "$names" || fail "the package does not depend on $needed (Depends: $depends)"
done

dpkg-deb -x "$deb" "$work/root"
root=$work/root/usr
check_tree "$root" games/hidden-objects share/games/hidden-objects
desktop-file-validate "$root/share/applications/hidden-objects.desktop" || fail "the desktop entry does not validate"
metainfo=$root/share/metainfo/org.example.hidden_objects.metainfo.xml
appstreamcli validate --no-net "$metainfo" > "$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "the metainfo does not validate"; }
grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

# The program names neither the asset folder it was built with nor the folder it was built in: it finds its
# assets from where it is installed.
for folder in "$(realpath "$assets")" "$(realpath "$build")/package/source"; do
  ! grep -qaF "$folder" "$root/games/hidden-objects" || fail "the packaged program names $folder"
done

play "$root/games/hidden-objects" package
plays_only_its_own_assets "$root/games/hidden-objects" "$root/share/games/hidden-objects/assets" package
echo "$(basename "$deb"): Depends: $depends"
