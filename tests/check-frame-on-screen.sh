#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program under a virtual X server with a window manager (openbox) on screens that are
# too small for the window, and checks through the frame that the window manager reports that the
# title bar stays on the screen's work area: where the window is taller than the screen, its frame's
# top edge is on the area's top edge. A screen it fits on keeps it centred. Exits 77 (skipped) when
# Xvfb, openbox or the X11 tools are missing.
# Usage: check-frame-on-screen.sh PROGRAM
set -uo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)

if [ "${FRAME_CHECK_SCREEN:-}" = "" ]; then
    for tool in Xvfb xauth xprop xwininfo openbox; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool not found (Debian: xvfb, xauth, x11-utils, openbox)"
            exit 77
        fi
    done
    failed=0
    # Screen, scale factor, and whether the window fits on it.
    for setting in "1366x768 2 no" "1024x600 1.5 no" "1366x768 1 yes"; do
        read -r screen scale fits <<<"$setting"
        FRAME_CHECK_SCREEN=$screen FRAME_CHECK_SCALE=$scale FRAME_CHECK_FITS=$fits \
            "$here/with-xvfb.sh" "${screen}x24" "$0" "$@" || failed=1
    done
    [ "$failed" -eq 0 ] && echo OK
    exit "$failed"
fi

what="${FRAME_CHECK_SCREEN} at scale $FRAME_CHECK_SCALE"
home=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$home"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($what): $*"
    exit 1
}

export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home
openbox --sm-disable >"$home/openbox.log" 2>&1 &
pids+=($!)
# A loaded machine can take seconds to start it.
for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    fail "openbox did not start: $(tr '\n' ' ' <"$home/openbox.log")"

# English, so that the window is found by its English title; see check-window.sh for the ASan option.
env -u LANGUAGE -u LC_MESSAGES LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$FRAME_CHECK_SCALE" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0" "$program" &
pids+=($!)

window=
for _ in $(seq 200); do
    window=$(xwininfo -name Radixia 2>/dev/null | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$window" ] && xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = && break
    kill -0 "${pids[1]}" 2>/dev/null || fail "the program ended before its window appeared"
    sleep 0.05
done
[ -n "$window" ] || fail "no window named Radixia appeared"
read -r area_x area_y area_w area_h < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/, */ /g' | cut -d' ' -f1-4)
# Reads where the window manager has the frame now.
measure() {
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/, */ /g')
    local info
    info=$(xwininfo -id "$window")
    client_x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    client_y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    client_w=$(sed -n 's/^ *Width: *//p' <<<"$info")
    client_h=$(sed -n 's/^ *Height: *//p' <<<"$info")
    frame_x=$((client_x - left))
    frame_y=$((client_y - top))
    frame_w=$((client_w + left + right))
    frame_h=$((client_h + top + bottom))
}
# The window places itself again once it is framed: give it, and the window manager, a few
# seconds to get the frame onto the work area, then judge where it is.
for _ in $(seq 50); do
    measure
    ((frame_x >= area_x && frame_y >= area_y)) && break
    sleep 0.1
done
sleep 0.3
measure
echo "$what: frame ${frame_w}x$frame_h at $frame_x,$frame_y (extents $left $right $top $bottom)," \
    "work area ${area_w}x$area_h at $area_x,$area_y"

((frame_x >= area_x && frame_y >= area_y)) || fail "the frame's top-left corner is off the work area"
((frame_x < area_x + area_w && frame_y < area_y + area_h)) || fail "the frame starts beyond the work area"
if [ "$FRAME_CHECK_FITS" = yes ]; then
    ((frame_x + frame_w <= area_x + area_w && frame_y + frame_h <= area_y + area_h)) ||
        fail "the frame does not fit on the work area"
    # Centred as the window always was: its client area, to a pixel.
    centre_x=$((area_x + (area_w - client_w) / 2))
    centre_y=$((area_y + (area_h - client_h) / 2))
    ((client_x - centre_x <= 1 && centre_x - client_x <= 1 && client_y - centre_y <= 1 && centre_y - client_y <= 1)) ||
        fail "the window is not centred: at $client_x,$client_y, not $centre_x,$centre_y"
else
    ((client_h > area_h)) || fail "the window fits on the screen; this case needs one that does not"
    ((frame_y == area_y)) || fail "the frame's top edge is at $frame_y, not on the work area's top edge $area_y"
fi
