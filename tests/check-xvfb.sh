#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks with-xvfb.sh, which starts the virtual X servers of the tests: servers started at the same
# moment each get a display of their own, a client needs the cookie of its server, and the
# command's exit status comes through. Exits 77 (skipped) when Xvfb or the X11 tools are missing.
# Usage: check-xvfb.sh
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xauth xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool not found (Debian: xvfb, xauth, x11-utils)"
        exit 77
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# Each holds its display until all of them have one, so that none is given back to the next.
servers=6
for i in $(seq "$servers"); do
    "$here/with-xvfb.sh" 320x240x24 sh -c '
        xprop -root >/dev/null 2>&1 || { echo "no connection to $DISPLAY"; exit 1; }
        XAUTHORITY=/nonexistent xprop -root >/dev/null 2>&1 && { echo "$DISPLAY is open without its cookie"; exit 1; }
        echo "$DISPLAY" >"$1"
        for _ in $(seq 600); do
            [ "$(cat "$2"/display.* | wc -l)" -ge "$3" ] && exit 0
            sleep 0.05
        done
        echo "the others did not all start"
        exit 1' \
        sh "$work/display.$i" "$work" "$servers" >"$work/log.$i" 2>&1 &
done
wait
for i in $(seq "$servers"); do
    [ -s "$work/display.$i" ] || fail "server $i: $(cat "$work/log.$i")"
done
distinct=$(cat "$work"/display.* | sort -u | wc -l)
[ "$distinct" -eq "$servers" ] || fail "$servers servers shared displays: $(cat "$work"/display.* | tr '\n' ' ')"

"$here/with-xvfb.sh" 320x240x24 sh -c 'exit 77'
status=$?
[ "$status" -eq 77 ] || fail "the command's status 77 came out as $status"
echo OK
