#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the project on a pristine Debian release: builds a fresh debootstrap minbase root of it
# from the mirror that this machine's apt sources name, clones the repository's committed main
# into it, and runs .ci/run there as root, without sudo. Prints the test summary last.
# Needs root, debootstrap, the network and some minutes, so it is run by hand, not by .ci/run.
# Usage: tools/pristine.sh SUITE              (bookworm, trixie, ...)
# Environment: PRISTINE_REF   what to clone instead of main (a branch, tag or commit)
#              PRISTINE_DIR   where the root is made, outside the repository (default /var/tmp/radixia-pristine)
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 SUITE   (for example bookworm or trixie)" >&2
    exit 2
fi
suite=$1
[ "$(id -u)" -eq 0 ] || { echo "$0: debootstrap and chroot need root" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "$0: needs debootstrap (Debian: debootstrap)" >&2; exit 1; }

repository=$(cd "$(dirname "$0")/.." && pwd)
ref=${PRISTINE_REF:-main}
commit=$(git -C "$repository" rev-parse --verify --quiet "$ref^{commit}") ||
    { echo "$0: no commit $ref in $repository" >&2; exit 1; }
base=${PRISTINE_DIR:-/var/tmp/radixia-pristine}
root=$base/$suite
log=$base/$suite.log
case $root/ in
"$repository"/*) echo "$0: $root lies inside the repository" >&2; exit 1 ;;
esac

# The first Debian archive (not the security one) that apt's sources name, in either format.
mirror_of_apt_sources() {
    {
        cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '
            /^[ \t]*$/ { if (deb && uri != "" && suites !~ /-security/) print uri; deb = 0; uri = ""; suites = ""; next }
            tolower($1) == "types:" && / deb( |$)/ { deb = 1 }
            tolower($1) == "uris:" { uri = $2 }
            tolower($1) == "suites:" { suites = $0 }
            END { if (deb && uri != "" && suites !~ /-security/) print uri }'
        cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            awk '$1 == "deb" {
                i = 2
                if ($i ~ /^\[/) while (i < NF && $i !~ /\]$/) ++i
                if ($i ~ /^\[/ || $i ~ /\]$/) ++i
                if ($(i + 1) !~ /-security/) print $i
            }'
    } | head -n 1
}
mirror=$(mirror_of_apt_sources || true)
[ -n "$mirror" ] || { echo "$0: no Debian mirror in /etc/apt/sources.list*" >&2; exit 1; }

mounted_below() {
    awk -v root="$root/" 'index($5 "/", root) == 1 { print $5 }' /proc/self/mountinfo | sort -r
}

# Ends what still runs inside the root (a stray X server, say), then unmounts.
cleanup() {
    local pid
    for pid in /proc/[0-9]*; do
        [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ] && kill -9 "${pid#/proc/}" 2>/dev/null
    done
    local target
    for target in $(mounted_below); do
        umount "$target" 2>/dev/null || umount -l "$target"
    done
}
trap cleanup EXIT

mkdir -p "$base"
[ -z "$(mounted_below)" ] || cleanup
# --one-file-system: should a mount have survived, never reach through it.
rm -rf --one-file-system "$root"

exec > >(tee "$log") 2>&1
echo "== Debian $suite from $mirror into $root"
debootstrap --variant=minbase "$suite" "$root" "$mirror"

echo "== clone of $ref ($commit)"
git clone --quiet --no-local "$repository" "$root/root/radixia"
git -C "$root/root/radixia" checkout --quiet --detach "$commit"

cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"

echo "== .ci/run"
status=0
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c 'cd /root/radixia && .ci/run' || status=$?

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@" 2>/dev/null || true; }
version_of() { in_root dpkg-query -W -f='${Version}' "$1"; }
echo
echo "== Summary: Debian $(cat "$root/etc/debian_version") ($suite), $ref at ${commit:0:12}"
echo "Qt $(version_of libqt6core6t64)$(version_of libqt6core6), appstream $(version_of appstream)," \
    "lintian $(version_of lintian), g++ $(version_of g++)"
# The three ctest summaries of test.sh: the plain build, the file suites with
# the portable file calls, then the sanitizer build.
awk '
    /tests passed, .* tests failed out of/ {
        ++run; print (run == 1 ? "build/:          " : run == 2 ? "build-portable/: " : "build-asan/:     ") $0; list = 0; next
    }
    /^The following tests (FAILED|did not run):/ { print "  " $0; list = 1; next }
    list && /^[ \t]+[0-9]+ - / { print "  " $0; next }
    { list = 0 }
' "$log"
echo ".ci/run exit status: $status, after $((SECONDS / 60)) min $((SECONDS % 60)) s in all"
exit "$status"
