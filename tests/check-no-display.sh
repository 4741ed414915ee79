#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program with no display at all, as from a bare console or a cron job: it must say so
# in one line and exit with status 1. A platform that the user names is left to Qt.
# Usage: check-no-display.sh PROGRAM
set -uo pipefail

program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

fail() {
    echo "FAIL: $*"
    failed=1
}

# Runs the program in an environment of only the given variables; sets status, out and err.
run() {
    env -i HOME="$scratch" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null
    status=$?
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
}

expected='digitrain: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); run it in a desktop session, or under xvfb-run'
for case in "cleared" "set empty"; do
    if [ "$case" = cleared ]; then
        run "$program"
    else
        run DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM= "$program"
    fi
    echo "environment $case: status $status, stderr: $err"
    [ "$status" -eq 1 ] || fail "environment $case: status $status, not 1"
    [ "$err" = "$expected" ] || fail "environment $case: stderr is not the one line expected"
    [ -z "$out" ] || fail "environment $case: something on stdout: $out"
done

# Qt's own verdict on a platform plugin that does not exist: our line must not stand in for it.
for how in variable option; do
    if [ "$how" = variable ]; then
        run QT_QPA_PLATFORM=no-such-platform "$program"
    else
        run "$program" -platform no-such-platform
    fi
    echo "platform by $how: status $status"
    [[ $err != *"no display to open a window on"* ]] || fail "platform by $how: our line instead of Qt's"
    [[ $err == *no-such-platform* ]] || fail "platform by $how: Qt did not report the platform: $err"
    [ "$status" -ne 0 ] || fail "platform by $how: status 0"
done

[ "$failed" -eq 0 ] && echo OK
exit "$failed"
