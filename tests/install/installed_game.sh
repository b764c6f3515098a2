#!/usr/bin/env bash
# The game installed to a prefix, the prefix then moved, and the installed game played from
# another folder: its menu drawn as the build's, the driver scripts of the desktop keys
# passing, its Guide button opening the installed guide, its desktop entry, metadata and
# manual page valid. A lone copy of the program
# says once where it looked for its pictures.
#
#   installed_game.sh BUILD_DIR TESTS_DIR WORK_DIR
set -euo pipefail
build=$1 tests=$2 work=$3
rm -rf "$work"
mkdir -p "$work/elsewhere"
fail() { echo "installed_game: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/first" > /dev/null
mv "$work/first" "$work/moved"
prefix=$work/moved
game=$prefix/bin/nimbleroot
id=$(sed -n "s/^NIMBLEROOT_APP_ID:STRING=//p" "$build/CMakeCache.txt")
[ -n "$id" ] || fail "no NIMBLEROOT_APP_ID in $build/CMakeCache.txt"

for f in "bin/nimbleroot" "share/nimbleroot/assets/background.jpg" \
         "share/nimbleroot/assets/audio" "share/nimbleroot/fonts/DejaVuSans.ttf" \
         "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
         "share/man/man6/nimbleroot.6" "share/icons/hicolor/48x48/apps/$id.png" \
         "share/icons/hicolor/256x256/apps/$id.png"; do
    [ -e "$prefix/$f" ] || fail "nothing installed at $f"
done

# The menu of the moved, installed game, and of the build, from a folder with no assets.
cd "$work/elsewhere"
printf 'screenshot %s\n' "$work/installed-menu.png" > menu.txt
env -u NIMBLEROOT_ASSETS "$game" --headless --script menu.txt --data-dir data1 --ads off \
    > out.txt 2> err.txt || fail "the installed game failed: $(cat err.txt)"
[ ! -s err.txt ] || fail "the installed game complained: $(cat err.txt)"
printf 'screenshot %s\n' "$work/build-menu.png" > menu.txt
env -u NIMBLEROOT_ASSETS "$build/nimbleroot" --headless --script menu.txt --data-dir data2 \
    --ads off > out.txt 2> err.txt || fail "the build's game failed: $(cat err.txt)"
cmp -s "$work/installed-menu.png" "$work/build-menu.png" ||
    fail "the installed game's menu is not drawn as the build's"

# The desktop keys' scripts, played by the installed game from here.
for script in keyboard_room1 levels_wheel; do
    cmake -DBINARY="$game" -DSCRIPT="$tests/scripts/$script.txt" -DWORK_DIR="$work/run-$script" \
        -P "$tests/scripts/check.cmake" || fail "the installed game failed $script.txt"
done

# The Guide button of the installed game opens the installed guide when the build made one,
# and nothing otherwise (unless the build names another address).
configured=$(sed -n "s/^NIMBLEROOT_GUIDE_LINK:STRING=//p" "$build/CMakeCache.txt")
installed_guide=$prefix/share/nimbleroot/guide/index.html
if [ -f "$build/guide/index.html" ]; then
    cmp -s "$build/guide/index.html" "$installed_guide" || fail "the guide was not installed"
    expected='[{"kind":"url","url":"'${configured:-file://$installed_guide}'"}]'
else
    [ ! -e "$prefix/share/nimbleroot/guide" ] || fail "a guide was installed that the build lacks"
    expected=${configured:+'[{"kind":"url","url":"'$configured'"}]'}
    expected=${expected:-[]}
fi
printf 'tap 160 345\ndump\n' > guide.txt
env -u NIMBLEROOT_ASSETS "$game" --headless --script guide.txt --data-dir data-guide --ads off \
    > guide-out.txt 2> err.txt || fail "the installed game failed: $(cat err.txt)"
grep -qF "\"opened\":$expected" guide-out.txt ||
    fail "the Guide button did not open $expected: $(cat guide-out.txt) $(cat err.txt)"

# What the desktop reads.
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" > appstream.txt ||
    fail "metadata: $(cat appstream.txt)"
grep -qx "Exec=nimbleroot" "$prefix/share/applications/$id.desktop" || fail "Exec"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "Icon"
grep -qx "StartupWMClass=nimbleroot" "$prefix/share/applications/$id.desktop" ||
    fail "StartupWMClass"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metadata does not launch the entry"
for shot in menu room; do
    grep -q "screenshots/$shot.png</image>" "$prefix/share/metainfo/$id.metainfo.xml" ||
        fail "the metadata lacks the screenshot $shot.png"
done
groff -man -ww -z "$prefix/share/man/man6/nimbleroot.6" 2> man.txt
[ ! -s man.txt ] || fail "manual page: $(cat man.txt)"

# A copy of the program alone: one line on where the pictures were looked for.
mkdir -p "$work/lone"
cp "$game" "$work/lone/nimbleroot"
printf 'wait 100\ndump\n' > lone.txt
env -u NIMBLEROOT_ASSETS "$work/lone/nimbleroot" --headless --script lone.txt --data-dir data3 \
    --ads off > out.txt 2> err.txt || fail "the lone copy failed: $(cat err.txt)"
[ "$(grep -c "pictures are missing" err.txt)" = 1 ] || fail "the lone copy said: $(cat err.txt)"
grep -q "\"$work/lone/assets\"" err.txt || fail "the lone copy does not say where it looked"
grep -q "\"$work/elsewhere/assets\"" err.txt || fail "the lone copy does not name the current folder"
echo "installed_game: passed"
