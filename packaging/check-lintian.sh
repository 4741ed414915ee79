#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Judges the built Debian package with lintian, as a distribution would: any error or warning
# fails, and so does any override not named below. Infos and pedantic hints are shown only.
# Exits 77 (skipped) when lintian is missing or no package was built.
# Usage: check-lintian.sh PACKAGE_DIRECTORY
set -euo pipefail

directory=$1
here=$(cd "$(dirname "$0")" && pwd)
# The overrides of radixia.lintian-overrides, each with its reason there: the maintainer
# address, in the control file and in the changelog, until the project has a public one; and
# the missing home page that appstream 1.0 reports, only where lintian runs appstream 1.0.
address=radixia@localhost
address_overrides=(bogus-mail-host bogus-mail-host-in-debian-changelog)
homepage_override=appstream-metadata-validation-failed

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

# The override for the metadata may hide only what check-appstream.sh allows, with its reasons.
homepage_is_all_that_fails() {
    local root status=0
    root=$(mktemp -d)
    dpkg-deb -x "${debs[0]}" "$root"
    "$here/check-appstream.sh" validate-tree "$root" >/dev/null || status=1
    rm -rf "$root"
    return $status
}

failed=0
while IFS= read -r line; do
    # "E: radixia: tag context", "O:" for an overridden one.
    [[ $line =~ ^([EWO]):\ [^:]+:\ ([a-z0-9.+-]+) ]] || continue
    level=${BASH_REMATCH[1]}
    tag=${BASH_REMATCH[2]}
    if [ "$level" = O ] && [[ " ${address_overrides[*]} " == *" $tag "* && $line == *" $address"* ]]; then
        continue
    fi
    if [ "$level" = O ] && [ "$tag" = "$homepage_override" ] && homepage_is_all_that_fails; then
        continue
    fi
    echo "FAIL: $line"
    failed=1
done <<<"$report"
# The overrides must show: without them lintian read nothing, or they have gone stale.
for tag in "${address_overrides[@]}"; do
    grep -q "^O: [^:]*: $tag " <<<"$report" || { echo "FAIL: lintian did not apply the $tag override"; failed=1; }
done
exit $failed
