#!/usr/bin/env bash
# The package installed into a throwaway root, played there and purged
# (debian_package.sh): room 1 played by its driver script, the Guide button opening the
# installed guide under /usr, and after the purge nothing left of the package nor of the
# game's runs but the player's data folder.
#
#   debian_root.sh chroot ROOT DEB TESTS_DIR   ROOT: a chroot with apt (mmdebstrap's hook);
#                                              the game runs in it
#   debian_root.sh dpkg ROOT DEB TESTS_DIR     ROOT: an empty folder, the package installed
#                                              with dpkg --root; the game runs from there
set -euo pipefail
mode=$1 root=$2 deb=$3 tests=$4
fail() { echo "debian_root: $*" >&2; exit 1; }
player=/home/player
data=$player/.local/share/nimbleroot

# Every path in the root, but the system's own state (dpkg, apt, logs, caches) and the
# scratch folders.
listing() {
    (cd "$root" && find . \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./run \
        -o -path ./tmp -o -path ./var/lib/dpkg -o -path ./var/lib/apt -o -path ./var/cache \
        -o -path ./var/log \) -prune -o -print | sed 's|^\.||' | sort)
}

case "$mode" in
    chroot)
        prefix=""
        cp "$deb" "$root/tmp/"
        # Without the recommended libavcodec: the scripts play the Android default's Ogg
        # files, and the download stays small.
        DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get install -y -q \
            --no-install-recommends "/tmp/$(basename "$deb")" > "$root/tmp/apt.txt" 2>&1 ||
            fail "apt install failed: $(tail -5 "$root/tmp/apt.txt")"
        installed() { chroot "$root" dpkg-query -L nimbleroot; }
        owner() { chroot "$root" dpkg-query -S "$1" > /dev/null 2>&1; }
        purge() { DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get purge -y -q nimbleroot; }
        # The game as its player (uid 1000, no write access to /usr), and as root for the
        # driver script, whose data folder check.cmake makes.
        as_player() {
            chroot --userspec=1000:1000 "$root" /usr/bin/env -i HOME=$player \
                PATH=/usr/bin:/bin:/usr/games "$@"
        }
        cat > "$root/tmp/game" <<SH
#!/bin/sh
# The installed game in the chroot; paths under the chroot are given as seen from inside.
for a; do shift; set -- "\$@" "\${a#"$root"}"; done
exec chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/bin:/bin:/usr/games /usr/games/nimbleroot "\$@"
SH
        chmod +x "$root/tmp/game"
        game=$root/tmp/game
        ;;
    dpkg)
        prefix=$root
        mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/tmp"
        touch "$root/var/lib/dpkg/status"
        dpkg --root="$root" --force-depends --install "$deb" > "$root/tmp/apt.txt" 2>&1 ||
            fail "dpkg --root --install failed: $(cat "$root/tmp/apt.txt")"
        installed() { dpkg-query --admindir="$root/var/lib/dpkg" -L nimbleroot; }
        owner() { dpkg-query --admindir="$root/var/lib/dpkg" -S "$1" > /dev/null 2>&1; }
        purge() { dpkg --root="$root" --purge nimbleroot; }
        as_player() { /usr/bin/env -i HOME="$root$player" PATH=/usr/bin:/bin "$@"; }
        game=$root/usr/games/nimbleroot
        ;;
    *) fail "unknown mode \"$mode\" (chroot or dpkg)" ;;
esac
mkdir -p "$root$player"
[ "$mode" = dpkg ] || chown 1000:1000 "$root$player"
installed > "$root/tmp/files.txt"
listing > "$root/tmp/installed.txt"

# The program, its files and the desktop's, where Debian keeps them; nothing of the tools
# that made the pictures, sounds and guide.
elsewhere=$(grep -v -x -e '/\.' -e /usr -e '/usr/games\(/nimbleroot\)\?' -e /usr/share \
    -e '/usr/share/games\(/nimbleroot.*\)\?' -e '/usr/share/applications\(/[^/]*\.desktop\)\?' \
    -e '/usr/share/icons\(/hicolor.*\)\?' -e '/usr/share/metainfo\(/[^/]*\.metainfo\.xml\)\?' \
    -e '/usr/share/man\(/man6\(/nimbleroot\.6\.gz\)\?\)\?' -e '/usr/share/doc\(/nimbleroot.*\)\?' \
    "$root/tmp/files.txt") || true
[ -z "$elsewhere" ] || fail "the package installs $elsewhere"
programs=$(while IFS= read -r f; do
    [ -f "$root$f" ] && [ -x "$root$f" ] && [ "$f" != /usr/games/nimbleroot ] && echo "$f"
done < "$root/tmp/files.txt") || true
[ -z "$programs" ] || fail "the package installs programs besides /usr/games/nimbleroot: $programs"

# What the desktop starts is there.
entry=$(grep -l '^Exec=' "$root"/usr/share/applications/*.desktop) || fail "no desktop entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_line" = /usr/games/nimbleroot ] || fail "the desktop entry runs \"$exec_line\""
[ -x "$root$exec_line" ] || fail "the desktop entry's $exec_line is not there"

# Room 1, played by its driver script and checked against the expectations in it.
cp "$tests/scripts/keyboard_room1.txt" "$root/tmp/"
cmake -DBINARY="$game" -DSCRIPT="$root/tmp/keyboard_room1.txt" -DWORK_DIR="$root/tmp/run-room1" \
    -P "$tests/scripts/check.cmake" || fail "the installed game failed keyboard_room1.txt"

# The Guide button opens the installed guide, played by the player with the default
# data folder.
guide=$prefix/usr/share/games/nimbleroot/guide/index.html
[ -f "$root/usr/share/games/nimbleroot/guide/index.html" ] || fail "no guide installed"
printf 'tap 160 345\ndump\n' |
    as_player "$prefix/usr/games/nimbleroot" --headless --ads off > "$root/tmp/guide.txt" \
        2> "$root/tmp/guide-err.txt" || fail "the installed game failed: $(cat "$root/tmp/guide-err.txt")"
[ ! -s "$root/tmp/guide-err.txt" ] || fail "the installed game complained: $(cat "$root/tmp/guide-err.txt")"
grep -qF '"opened":[{"kind":"url","url":"file://'"$guide"'"}]' "$root/tmp/guide.txt" ||
    fail "the Guide button did not open file://$guide: $(cat "$root/tmp/guide.txt")"
[ -f "$root$data/settings.json" ] || fail "the player's progress is not in $data"

# The package made nothing at install beyond its files: no maintainer scripts.
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -v -x -e ./ -e ./control -e ./md5sums) || true
[ -z "$scripts" ] || fail "maintainer scripts the purge check here does not know: $scripts"

purge > "$root/tmp/purge.txt" 2>&1 || fail "purge failed: $(cat "$root/tmp/purge.txt")"
listing > "$root/tmp/purged.txt"
# Nothing new since the install but the player's data folder...
new=$(comm -13 "$root/tmp/installed.txt" "$root/tmp/purged.txt" |
    grep -v -x -e "$player/.local" -e "$player/.local/share" -e "$data" -e "$data/.*") || true
[ -z "$new" ] || fail "left after the purge: $new"
# ... and nothing of the package but folders that other packages hold too.
while IFS= read -r f; do
    [ "$f" != /. ] && { [ -e "$root$f" ] || [ -L "$root$f" ]; } || continue
    [ -d "$root$f" ] && owner "$f" && continue
    fail "$f is left after the purge"
done < "$root/tmp/files.txt"
summary=$mode
[ "$mode" = dpkg ] || summary="$mode; $(grep -m1 -o '[0-9]* newly installed' "$root/tmp/apt.txt")"
echo "debian_root: passed ($summary)"
