#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program under a virtual X server and checks what its window tells the desktop:
# WM_CLASS as the launcher entry's StartupWMClass and Exec expect it, and an icon in every size that
# title bars and task bars show.
# Exits 77 (skipped) when Xvfb or xprop is missing.
# Usage: check-window.sh PROGRAM DESKTOP_FILE
set -euo pipefail

program=$1
desktop=$2
# The sizes that the window carries; the package installs larger ones too, for launchers.
sizes="16 22 24 32 48 64"

if [ "${CHECK_WINDOW_UNDER_XVFB:-}" != 1 ]; then
    for tool in Xvfb xauth xprop; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool not found (Debian: xvfb, xauth, x11-utils)"
            exit 77
        fi
    done
    # The virtual X server of the tests, on a display of its own.
    exec env CHECK_WINDOW_UNDER_XVFB=1 "$(dirname "$0")/../tests/with-xvfb.sh" 1280x1024x24 "$0" "$@"
fi

fail() {
    echo "FAIL: $*"
    exit 1
}

home=$(mktemp -d)
pid=
cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    [ -z "$pid" ] || wait "$pid" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT

# English, so that the window is found by its English title. In a sanitizer build, the keyboard
# library that Qt's X11 plugin loads hands strndup() a bounded name without a terminator, which
# is allowed but which AddressSanitizer's strict string checks take for an overflow.
env -u LANGUAGE -u LC_MESSAGES HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home" \
    LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0" \
    "$program" &
pid=$!

wm_class=
for _ in $(seq 200); do
    wm_class=$(xprop -name Radixia WM_CLASS 2>/dev/null) && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
    sleep 0.05
done
[ -n "$wm_class" ] || fail "no window named Radixia appeared"
echo "$wm_class"

# WM_CLASS(STRING) = "instance", "class", with \" and \\ escaped inside the quotes.
quoted='"(([^"\\]|\\.)*)"'
[[ $wm_class =~ ^WM_CLASS\(STRING\)\ =\ $quoted,\ $quoted$ ]] || fail "cannot read WM_CLASS"
unescape() { sed -e 's/\\\(.\)/\1/g' <<<"$1"; }
instance=$(unescape "${BASH_REMATCH[1]}")
class=$(unescape "${BASH_REMATCH[3]}")

# Docks match StartupWMClass against the class; the instance is the program's name.
startup_wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
echo "StartupWMClass=$startup_wm_class, Exec=$exec_name"
[ "$class" = "$startup_wm_class" ] || fail "WM_CLASS class \"$class\" is not StartupWMClass \"$startup_wm_class\""
[ "$instance" = "$exec_name" ] || fail "WM_CLASS instance \"$instance\" is not the program \"$exec_name\""

# The desktop file name that the program gives Qt (the Wayland app id) shows under X11 only from
# Qt 6.8 or so on, as the properties through which KDE and GNOME find the launcher entry.
desktop_id=$(basename "$desktop" .desktop)
for property in _KDE_NET_WM_DESKTOP_FILE _GTK_APPLICATION_ID; do
    value=$(xprop -name Radixia "$property" 2>&1) || true
    echo "$value"
    [[ $value == *"not found." || $value == *"no such atom"* ]] && continue
    [ "$value" = "$property(UTF8_STRING) = \"$desktop_id\"" ] || fail "$property does not name $desktop_id"
done

# The icon's sizes as the window offers them to task bars and docks; it comes after the first frame.
offered=
for _ in $(seq 100); do
    offered=$(xprop -len 4000000 -name Radixia _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' |
        sed 's/Icon (\([0-9]*\) x \([0-9]*\))/\1x\2/' | sort -n | tr '\n' ' ')
    [ -n "$offered" ] && break
    sleep 0.05
done
expected=$(for size in $sizes; do echo "${size}x$size"; done | sort -n | tr '\n' ' ')
echo "icon sizes: $offered"
[ "$offered" = "$expected" ] || fail "the window icon holds $offered, not $expected"

echo "OK"
