#!/usr/bin/env bash
# Which Debian packages scripts/play, scripts/build-web and scripts/test ask for on a
# machine that has none: the project's scripts are run from a copy, with dpkg-query,
# apt-get, sudo, cmake and the game itself standing in, so nothing is installed or built.
#
#   package_groups.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1 work=$2
rm -rf "$work"
mkdir -p "$work/fake" "$work/repo/build"
cp -r "$source/scripts" "$work/repo/"
fail() { echo "package_groups: $*" >&2; exit 1; }

log=$work/apt.log
cat > "$work/fake/dpkg-query" <<'SH'
#!/bin/sh
exit 1
SH
cat > "$work/fake/apt-get" <<SH
#!/bin/sh
[ "\$1" = install ] && echo "\$*" >> "$log"
exit 0
SH
cat > "$work/fake/sudo" <<'SH'
#!/bin/sh
exec "$@"
SH
for tool in cmake ctest; do
    printf '#!/bin/sh\nexit 0\n' > "$work/fake/$tool"
done
printf '#!/bin/sh\nexit 0\n' > "$work/repo/build/nimbleroot"
chmod +x "$work/fake/"* "$work/repo/build/nimbleroot"
export PATH="$work/fake:$PATH"

# The packages one script asked for, one a line.
asked() {
    : > "$log"
    (cd "$work/repo" && "./scripts/$1" > /dev/null 2>&1) || true
    tr ' ' '\n' < "$log" | grep -v -e '^-' -e '^install$' -e '^$' | sort -u
}
has() { grep -qx "$2" <<< "$1" || fail "$3 does not install $2"; }
lacks() { ! grep -qx "$2" <<< "$1" || fail "$3 installs $2"; }

play=$(asked play)
for p in cmake g++ libsdl2-dev libsdl2-mixer-dev libcairo2-dev libvorbis-dev fonts-dejavu-core; do
    has "$play" "$p" play
done
for p in emscripten chromium nodejs npm libgtest-dev libgmock-dev libbenchmark-dev clang \
         libclang-rt-dev xvfb xdotool desktop-file-utils appstream; do
    lacks "$play" "$p" play
done

web=$(asked build-web)
for p in cmake libsdl2-dev libcairo2-dev emscripten chromium; do has "$web" "$p" build-web; done
for p in libgtest-dev libbenchmark-dev clang xvfb; do lacks "$web" "$p" build-web; done

all=$(asked test)
for p in cmake libsdl2-dev libgtest-dev libbenchmark-dev clang xvfb xdotool desktop-file-utils \
         appstream pulseaudio emscripten chromium debhelper lintian mmdebstrap; do
    has "$all" "$p" test
done

# A group that does not exist is refused before anything is installed.
: > "$log"
status=0
(cd "$work/repo" && ./scripts/install-deps play games > /dev/null 2> err.txt) || status=$?
[ "$status" = 2 ] || fail "an unknown group ends with status $status"
grep -q '"games"' "$work/repo/err.txt" || fail "an unknown group is not named"
[ ! -s "$log" ] || fail "an unknown group still installed: $(cat "$log")"
echo "package_groups: passed"
