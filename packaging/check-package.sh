#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package into a scratch directory, unpacks it into a scratch root and checks
# what it would install. Exits 77 (skipped) when the Debian tools are missing.
# Usage: check-package.sh CPACK CPACK_CONFIG SCRATCH_DIR APP_ID VERSION
set -euo pipefail

cpack=$1
config=$2
scratch=$3
app_id=$4
version=$5
# Every size that launchers, docks and software centres ask for.
sizes="16 22 24 32 48 64 128 256"
here=$(cd "$(dirname "$0")" && pwd)

for tool in "$cpack" dpkg-deb dpkg-shlibdeps file; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool not found"
        exit 77
    fi
done

fail() {
    echo "FAIL: $*"
    exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch/out" "$scratch/root"
"$cpack" -G DEB --config "$config" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack did not build the package"; }

debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $scratch/out, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

[ "$(dpkg-deb -f "$deb" Package)" = radixia ] || fail "package name is not radixia"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version is not $version"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "section is not education"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
[[ $depends == *libqt6widgets6* ]] || fail "Depends does not name libqt6widgets6"
[[ $depends == *qt6-translations-l10n* ]] || fail "Depends does not name qt6-translations-l10n"
# Worksheets are written without a display, on Qt's offscreen platform plugin, which nothing links.
offscreen=$(dpkg-query -S '*/qt6/plugins/platforms/libqoffscreen.so' 2>/dev/null | head -n 1 | sed 's/:.*//')
if [ -n "$offscreen" ]; then
    named="(^|[ ,])$offscreen([ ,(]|\$)"
    [[ $depends =~ $named ]] ||
        fail "Depends does not name $offscreen, which ships the offscreen platform plugin"
fi

dpkg-deb -x "$deb" "$scratch/root"
root=$scratch/root/usr

[ -x "$root/bin/digitrain" ] || fail "usr/bin/digitrain missing or not executable"
file -b "$root/bin/digitrain" | grep -q ELF || fail "usr/bin/digitrain is not an ELF executable"

# The packaged program writes a worksheet with no display at all.
mkdir -p "$scratch/home"
env -i HOME="$scratch/home" PATH=/usr/bin:/bin "$root/bin/digitrain" --worksheet "$scratch/home/sheet.pdf" --seed 1 \
    >"$scratch/worksheet.out" 2>&1 || { cat "$scratch/worksheet.out"; fail "the packaged program wrote no worksheet"; }
[ ! -s "$scratch/worksheet.out" ] || { cat "$scratch/worksheet.out"; fail "the packaged program said something"; }
[ "$(head -c 5 "$scratch/home/sheet.pdf")" = "%PDF-" ] || fail "the packaged program's worksheet is no PDF"

desktop=$root/share/applications/$app_id.desktop
[ -f "$desktop" ] || fail "desktop entry missing"
grep -qx 'Exec=digitrain' "$desktop" || fail "desktop entry does not start digitrain"
grep -qx "Icon=$app_id" "$desktop" || fail "desktop entry does not name the icon $app_id"

metainfo=$root/share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "metainfo missing"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo does not name release $version"
zcat "$root/share/man/man1/digitrain.1.gz" | grep -q "^\.TH DIGITRAIN 1 .* \"Radixia $version\"" ||
    fail "the manual page does not name version $version"

# The README beside the pictures it shows.
readme=$root/share/doc/radixia/README.md
pictures=$(grep -o '(doc/[^)]*\.png)' "$readme" | tr -d '()' | LC_ALL=C sort -u)
[ -n "$pictures" ] || fail "the README shows no pictures from doc/"
for picture in $pictures; do
    [ -f "$root/share/doc/radixia/$picture" ] || fail "the README shows $picture, which is not installed"
done

# PNG signature, then the IHDR width and height as 32-bit big-endian numbers.
for size in $sizes; do
    icon=$root/share/icons/hicolor/${size}x$size/apps/$app_id.png
    [ -f "$icon" ] || fail "${size}x$size icon missing"
    header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
    [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "${size}x$size icon is not a PNG"
    [ "${header:32:16}" = "$(printf '%08x%08x' "$size" "$size")" ] || fail "${size}x$size icon has another size"
done

for compressed in share/doc/radixia/changelog.gz share/man/man1/digitrain.1.gz; do
    gzip -t "$root/$compressed" 2>/dev/null || fail "$compressed is not gzip-compressed"
done
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$root/share/doc/radixia/copyright" || fail "copyright is not in the machine-readable format"

# Nothing else: no library, test or tool from the build tree may end up in the package.
icons=$(for size in $sizes; do echo "usr/share/icons/hicolor/${size}x$size/apps/$app_id.png"; done)
expected=$(LC_ALL=C sort <<EOF
usr/bin/digitrain
usr/share/applications/$app_id.desktop
usr/share/doc/radixia/LICENSE
usr/share/doc/radixia/README.md
$(for picture in $pictures; do echo "usr/share/doc/radixia/$picture"; done)
usr/share/doc/radixia/changelog.gz
usr/share/doc/radixia/copyright
usr/share/lintian/overrides/radixia
usr/share/man/man1/digitrain.1.gz
usr/share/metainfo/$app_id.metainfo.xml
$icons
EOF
)
actual=$(cd "$scratch/root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "unexpected file list:
$actual"

# Checks that the installed metadata finds its launcher and icon under the same id.
if command -v appstreamcli >/dev/null; then
    "$here/check-appstream.sh" validate-tree "$scratch/root" || fail "the installed tree does not validate"
fi

echo "OK"
