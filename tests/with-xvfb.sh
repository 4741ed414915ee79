#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a virtual X server of its own, as xvfb-run does, and exits with the command's
# status. The server picks a free display itself and says which (-displayfd), so that servers
# started at the same moment never share one: xvfb-run --auto-servernum looks for a free number
# before it starts the server, and two looking at once can take the same one.
# Usage: with-xvfb.sh SCREEN COMMAND [ARGUMENT...]    (SCREEN as WIDTHxHEIGHTxDEPTH)
set -uo pipefail

screen=$1
shift
work=$(mktemp -d)
server=
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# A cookie of its own, as xvfb-run makes one. The server takes in every entry of its file as it
# starts, whatever display the entry names; the clients' entry follows once the number is known.
export XAUTHORITY=$work/Xauthority
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$XAUTHORITY"
xauth -q -f "$XAUTHORITY" add :0 . "$cookie" || exit 1
mkfifo "$work/display" || exit 1
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -auth "$XAUTHORITY" 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
number=
read -r -t 60 number <"$work/display"
if ! [[ "$number" =~ ^[0-9]+$ ]]; then
    echo "Xvfb did not start: $(tr '\n' ' ' <"$work/xvfb.log")"
    exit 1
fi
xauth -q -f "$XAUTHORITY" remove :0
xauth -q -f "$XAUTHORITY" add ":$number" . "$cookie" || exit 1
export DISPLAY=:$number
"$@"
exit $?
