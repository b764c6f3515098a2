#!/usr/bin/env bash
# The Debian package's sources agree with the project: debian/changelog carries the
# version the game says, and the package build-depends on what scripts/install-deps play
# installs, no more, and no less but for the few the build does not need (below).
# scripts/install-deps is run from a copy, with dpkg-query, apt-get and sudo standing in.
#
#   debian_control.sh SOURCE_DIR GAME WORK_DIR
set -euo pipefail
source=$1 game=$2 work=$3
fail() { echo "debian_control: $*" >&2; exit 1; }

said=$("$game" --version)
carried=$(sed -n '1s/^nimbleroot (\([^)]*\)).*/\1/p' "$source/debian/changelog")
[ "$said" = "nimbleroot $carried" ] ||
    fail "debian/changelog is at \"$carried\", the game says \"$said\": give debian/changelog" \
        "a new entry with the version of project() in CMakeLists.txt"

# What the play group installs on a machine that has nothing.
rm -rf "$work"
mkdir -p "$work/fake" "$work/repo"
cp -r "$source/scripts" "$work/repo/"
printf '#!/bin/sh\nexit 1\n' > "$work/fake/dpkg-query"
printf '#!/bin/sh\n[ "$1" = install ] && echo "$*" >> "%s"\nexit 0\n' "$work/apt.log" > "$work/fake/apt-get"
printf '#!/bin/sh\nexec "$@"\n' > "$work/fake/sudo"
chmod +x "$work/fake/"*
PATH="$work/fake:$PATH" "$work/repo/scripts/install-deps" play > /dev/null
play=$(tr ' ' '\n' < "$work/apt.log" | grep -v -e '^-' -e '^install$' -e '^$' | sort -u)

# Build-Depends, one name a line, without versions, architectures or profiles.
build_depends=$(sed -n '/^Build-Depends:/,/^[^ ]/p' "$source/debian/control" |
    sed -e '1s/^Build-Depends://' -e '/^[^ ]/d' | tr ',' '\n' |
    sed -e 's/[[(<].*//' -e 's/ //g' -e '/^$/d' -e '/^debhelper-compat$/d' | sort -u)

# In the play group, and not what the build needs: g++ comes with build-essential, which
# every package build has; xdg-user-dirs is run by the game (F12), not by the build;
# libcairo2-dev brings the headers of fontconfig and libpng, which nothing includes itself;
# only the tests link zlib.
not_needed="g++ xdg-user-dirs libfontconfig-dev libpng-dev zlib1g-dev"

for p in $build_depends; do
    grep -qx "$p" <<< "$play" ||
        fail "debian/control build-depends on $p, which scripts/install-deps play does not" \
            "install: add it to the play group, or drop it from Build-Depends"
done
for p in $play; do
    grep -qx "$p" <<< "$build_depends" || grep -qw -- "$p" <<< "$not_needed" ||
        fail "scripts/install-deps play installs $p, which debian/control does not" \
            "build-depend on: add it to Build-Depends, or to not_needed in $0 with the reason"
done
echo "debian_control: passed"
