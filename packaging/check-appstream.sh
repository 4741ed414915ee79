#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates AppStream metadata with every hint shown, pedantic ones too, and fails on any hint
# not allowed below with its reason. appstreamcli's own verdict is not used, since which hints
# it gives and how severe it finds them differ between its versions (0.16 on Debian 12, 1.0 on
# Debian 13), and metadata that suits both cannot silence both. A metadata file's summaries are
# held to Flathub's 35 characters as well.
# Usage: check-appstream.sh validate METAINFO_FILE
#        check-appstream.sh validate-tree ROOT_DIRECTORY
set -euo pipefail

mode=$1
target=$2

# Keys are "tag" or "tag hint".
declare -A allowed=(
    [cid-contains-uppercase-letter]="pedantic: the id names launcher, metadata and icon alike, capitalised as desktop ids are"
    [developer-name-tag-deprecated]="appstream 1.0: <developer_name> stays for appstream 0.16, which knows no <developer>"
    [unknown-tag developer]="appstream 0.16: <developer> is appstream 1.0's element; 1.0 asks for it"
    [url-homepage-missing]="appstream 1.0: Radixia has no home page to name"
)

case $mode in
validate) [ -f "$target" ] || { echo "FAIL: no file $target"; exit 1; } ;;
validate-tree) [ -d "$target" ] || { echo "FAIL: no directory $target"; exit 1; } ;;
*)
    echo "usage: $0 validate FILE | validate-tree DIRECTORY"
    exit 2
    ;;
esac

# Flathub shows at most 35 characters of a summary, in any language; appstreamcli allows more.
if [ "$mode" = validate ]; then
    (
        # Characters, not bytes: bash counts in the locale's encoding.
        LC_ALL=C.UTF-8
        while IFS= read -r summary; do
            text=$(sed 's/<[^>]*>//g' <<<"$summary")
            if ((${#text} > 35)); then
                echo "FAIL: a summary of ${#text} characters, more than 35: $text"
                exit 1
            fi
        done < <(grep -o '<summary[^>]*>[^<]*</summary>' "$target")
    ) || exit 1
fi

report=$(appstreamcli "$mode" --no-net --strict --pedantic --format=yaml "$target" 2>&1) || true
echo "$report"

# appstreamcli says "Passed:" once for each file it has read; a report without one means it
# read nothing, whatever its exit code says.
grep -q '^Passed: ' <<<"$report" || { echo "FAIL: appstreamcli validated nothing"; exit 1; }

# One line per issue: its tag, then the first line of its hint when it has one.
issues=$(awk '
    /^- tag: / { if (tag != "") print tag hint; tag = $3; hint = ""; next }
    /^  hint: / && tag != "" { sub(/^  hint: /, ""); gsub(/\047/, ""); hint = " " $0; next }
    /^[^ -]/ { if (tag != "") print tag hint; tag = "" }
    END { if (tag != "") print tag hint }
' <<<"$report")

failed=0
while IFS= read -r issue; do
    [ -n "$issue" ] || continue
    tag=${issue%% *}
    if [ -n "${allowed[$issue]+x}" ]; then
        echo "allowed: $issue (${allowed[$issue]})"
    elif [ -n "${allowed[$tag]+x}" ]; then
        echo "allowed: $issue (${allowed[$tag]})"
    else
        echo "FAIL: $issue"
        failed=1
    fi
done <<<"$issues"
exit $failed
