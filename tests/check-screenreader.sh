#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs drills in the real program under a virtual X server and a session bus of its own, and reads
# over AT-SPI, the interface that screen readers such as Orca use, what the labels are called
# before Start, what the focused answer or Start says after Check, and where Start pressed through
# its accessible action puts the focus (screenreader.py), or runs another such script of this
# folder. Exits 77 (skipped) when Xvfb, xdotool, dbus-run-session, at-spi2-core or python3-pyatspi
# is missing.
# Usage: check-screenreader.sh PROGRAM [SCRIPT]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# Debian's pyatspi is there for Debian's own Python, whatever python3 is first on the PATH.
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3 || true)

if [ "${CHECK_SCREENREADER_INSIDE:-}" != 1 ]; then
    for tool in Xvfb xauth xdotool dbus-run-session; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool not found (Debian: xvfb, xauth, xdotool, dbus-daemon)"
            exit 77
        fi
    done
    if ! [ -e /usr/share/dbus-1/services/org.a11y.Bus.service ]; then
        echo "SKIP: the accessibility bus is not installed (Debian: at-spi2-core)"
        exit 77
    fi
    if [ -z "$python" ] || ! "$python" -c 'import pyatspi' 2>/dev/null; then
        echo "SKIP: python3 cannot import pyatspi (Debian: python3-pyatspi)"
        exit 77
    fi
    exec env CHECK_SCREENREADER_INSIDE=1 dbus-run-session -- \
        "$here/with-xvfb.sh" 1280x1024x24 "$0" "$@"
fi

# As in check-window.sh: the keyboard library of Qt's X11 plugin hands strndup() a bounded name,
# which AddressSanitizer's strict string checks take for an overflow.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
exec "$python" "$here/${2:-screenreader.py}" "$1"
