#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Judges the built Debian package with lintian, as a distribution would: any error or warning
# fails, and so does any override but those of the maintainer address. Infos and pedantic hints
# are shown only.
# Exits 77 (skipped) when lintian is missing or no package was built.
# Usage: check-lintian.sh PACKAGE_DIRECTORY
set -euo pipefail

directory=$1
# The maintainer address, in the control file and in the changelog, until the project has a
# public one (see radixia.lintian-overrides).
address=radixia@localhost
allowed_overrides=(bogus-mail-host bogus-mail-host-in-debian-changelog)

if ! command -v lintian >/dev/null; then
    echo "SKIP: lintian not found (Debian: lintian)"
    exit 77
fi
debs=("$directory"/*.deb)
if [ ! -f "${debs[0]}" ]; then
    echo "SKIP: no package in $directory to judge"
    exit 77
fi

report=$(lintian --display-info --pedantic --show-overrides "${debs[@]}" 2>&1) || true
echo "$report"

failed=0
while IFS= read -r line; do
    # "E: radixia: tag context", "O:" for an overridden one.
    [[ $line =~ ^([EWO]):\ [^:]+:\ ([a-z0-9.+-]+) ]] || continue
    level=${BASH_REMATCH[1]}
    tag=${BASH_REMATCH[2]}
    if [ "$level" = O ] && [[ " ${allowed_overrides[*]} " == *" $tag "* && $line == *" $address"* ]]; then
        continue
    fi
    echo "FAIL: $line"
    failed=1
done <<<"$report"
# The overrides must show: without them lintian read nothing, or they have gone stale.
for tag in "${allowed_overrides[@]}"; do
    grep -q "^O: [^:]*: $tag " <<<"$report" || { echo "FAIL: lintian did not apply the $tag override"; failed=1; }
done
exit $failed
