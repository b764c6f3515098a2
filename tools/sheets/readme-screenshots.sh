#!/bin/sh
# Takes the README's screenshots with the driver's screenshot command from the real game:
# the menu at a first start, and room 7 with its closet open.
#
#   tools/sheets/readme-screenshots.sh [BUILD_DIR] [OUT_DIR]
#
# BUILD_DIR holds the built game and its assets (default build), OUT_DIR receives
# menu.png and room.png (default docs/screenshots).
set -eu

build=${1:-build}
out=${2:-docs/screenshots}
game="$build/nimbleroot"
if [ ! -x "$game" ]; then
    echo "readme-screenshots: no game at $game; build it first" >&2
    exit 2
fi
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# The menu as a new player first sees it.
"$game" --headless --data-dir "$data/first" --ads off <<SCRIPT
wait 1000
screenshot $out/menu.png
SCRIPT

# Room 7 reached from the level select, on the progress of a player who got that far.
mkdir -p "$data/seven"
printf '{"soundOn": true, "lastLevelOpened": 7}\n' >"$data/seven/settings.json"
"$game" --headless --data-dir "$data/seven" --ads off <<SCRIPT
tap 160 240
wait 500
tap 110 190
wait 500
tap 285 175
wait 500
screenshot $out/room.png
SCRIPT
echo "readme-screenshots: wrote $out/menu.png and $out/room.png"
