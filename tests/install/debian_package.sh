#!/usr/bin/env bash
# The Debian package, built by dpkg-buildpackage from a copy of the tree in a folder of its
# own, checked by lintian (no error, no warning), then installed with apt into a throwaway
# root, played there and purged (debian_root.sh). The root is made by mmdebstrap from the
# Debian archive this machine reaches; where it cannot be made, the package is installed
# with dpkg --root into an empty folder instead and played by this machine's libraries.
# Either way the output says which.
#
#   debian_package.sh SOURCE_DIR [WORK_DIR]     (JOBS: parallel jobs, default nproc)
#
# WORK_DIR (default: a new temporary folder) is emptied first and removed when all passed.
set -euo pipefail
source=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "debian_package: $*" >&2; exit 1; }
git -C "$source" rev-parse --git-dir > /dev/null 2>&1 ||
    fail "$source is not a git checkout: the package is built from its files as git lists them"
for tool in dpkg-buildpackage lintian; do
    command -v "$tool" > /dev/null || fail "$tool is missing (scripts/install-deps test)"
done
work=${2:-$(mktemp -d "${TMPDIR:-/tmp}/nimbleroot-deb.XXXXXX")}
# A chroot's /proc, /sys and /dev are never walked into, should a run have left them mounted.
rm -rf --one-file-system "$work"
mkdir -p "$work/nimbleroot"
started=$SECONDS

# The tree as it is, without what git ignores (build folders).
git -C "$source" ls-files -z --cached --others --exclude-standard |
    (cd "$source" && tar --null --ignore-failed-read -T - -cf - 2> /dev/null) |
    tar -xf - -C "$work/nimbleroot"
version=$(cd "$work/nimbleroot" && dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
deb=$work/nimbleroot_${version}_$arch.deb

(cd "$work/nimbleroot" && dpkg-buildpackage -us -uc -b -j"${JOBS:-$(nproc)}") > "$work/build.log" 2>&1 ||
    fail "dpkg-buildpackage failed ($work/build.log): $(tail -20 "$work/build.log")"
for f in "$deb" "$work/nimbleroot-dbgsym_${version}_$arch.deb"; do
    [ -f "$f" ] || fail "dpkg-buildpackage made no $(basename "$f"): $(ls "$work")"
done
built=$SECONDS

# Overrides, if ever, go in debian/nimbleroot.lintian-overrides with a comment giving the
# reason for each.
lintian --fail-on error,warning "$work/nimbleroot_${version}_$arch.changes" > "$work/lintian.txt" \
    2> "$work/lintian-err.txt" || fail "lintian: $(cat "$work/lintian.txt" "$work/lintian-err.txt")"
! grep -q '^[EW]: ' "$work/lintian.txt" || fail "lintian: $(cat "$work/lintian.txt")"
echo "debian_package: built $(basename "$deb") and its -dbgsym in $((built - started)) s;" \
    "lintian: no error, no warning"

# The throwaway root: bookworm (or whatever this machine runs) with apt, from the archive
# this machine's apt reaches; the packages it already holds are lent, as hard links.
root=$work/root
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
sources=/etc/apt/sources.list.d/debian.sources
mirror=()
[ -f "$sources" ] && mirror=(-) || sources=/dev/null
how=""
if ! command -v mmdebstrap > /dev/null; then
    how="no mmdebstrap"
elif mmdebstrap --variant=apt --mode=root \
    --setup-hook='mkdir -p "$1/var/cache/apt/archives"; cp -al /var/cache/apt/archives/*.deb "$1/var/cache/apt/archives/" 2> /dev/null || true' \
    --customize-hook="bash '$here/debian_root.sh' chroot \"\$1\" '$deb' '$source/tests'" \
    "$suite" "$root" "${mirror[@]}" < "$sources" \
    > "$work/root.log" 2>&1; then
    echo "debian_package: installed with apt in a chroot made by mmdebstrap ($suite)," \
        "played room 1, opened the guide, purged: nothing left but the player's data folder" \
        "($((SECONDS - built)) s; $(sed -n 's/^debian_root: passed (chroot; \(.*\))$/\1/p' "$work/root.log"))"
    rm -rf --one-file-system "$work"
    exit 0
elif grep -q "^debian_root: " "$work/root.log"; then
    fail "in the chroot ($work/root.log): $(grep -v -e '^I: ' -e '^E: ' "$work/root.log" | tail -30)"
else
    how="mmdebstrap could not make a chroot: $(grep -m1 '^E: ' "$work/root.log" || tail -1 "$work/root.log")"
fi

echo "debian_package: $how; installing with dpkg --root into an empty folder instead"
rm -rf --one-file-system "$root"
bash "$here/debian_root.sh" dpkg "$root" "$deb" "$source/tests" || fail "dpkg --root install failed"
echo "debian_package: installed with dpkg --root, played room 1, opened the guide, purged:" \
    "nothing left but the player's data folder ($((SECONDS - built)) s)"
rm -rf --one-file-system "$work"
