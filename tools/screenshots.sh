#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures of the window in English, Czech and Russian, each
# after a checked drill, and of the History window's two views over six weeks
# of made-up rounds, and one each of a checked round of two's complement and of
# Q4.4 fixed point with a correction shown, under a virtual X server and with a
# throw-away home; and of a worksheet and its key, rendered from the PDF with
# pdftoppm.
# Usage: tools/screenshots.sh [build directory]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"

missing=()
for package in xvfb xauth fonts-dejavu-core poppler-utils; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target screenshots digitrain

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$root/doc"
for language in en:en_US.UTF-8 cs:cs_CZ.UTF-8 ru:ru_RU.UTF-8; do
    code="${language%%:*}"
    locale="${language#*:}"
    # Each language starts from an empty history.
    rm -rf "$home/.local/share/digitrain"
    env -u LANGUAGE -u LC_MESSAGES -u XDG_DATA_HOME HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_RUNTIME_DIR="$home" LANG="$locale" LC_ALL="$locale" QT_QPA_PLATFORM=xcb \
        xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
        "$build/screenshots" "$root/doc/window-$code.png" "$root/doc/history-$code.png" \
        "$root/doc/progress-$code.png"
    echo "doc/window-$code.png doc/history-$code.png doc/progress-$code.png"
done
# A round of two's complement with a correction beside the window, in English.
rm -rf "$home/.local/share/digitrain" "$home/.config/digitrain"
env -u LANGUAGE -u LC_MESSAGES -u XDG_DATA_HOME HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_RUNTIME_DIR="$home" LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 QT_QPA_PLATFORM=xcb \
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    "$build/screenshots" --signed "$root/doc/signed-en.png"
echo "doc/signed-en.png"
# The same with Q4.4 in two's complement.
rm -rf "$home/.local/share/digitrain" "$home/.config/digitrain"
env -u LANGUAGE -u LC_MESSAGES -u XDG_DATA_HOME HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_RUNTIME_DIR="$home" LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 QT_QPA_PLATFORM=xcb \
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    "$build/screenshots" --point "$root/doc/point-en.png"
echo "doc/point-en.png"

# The first page of a worksheet and the first of its key, as a teacher prints them.
mkdir -p "$home/.config/digitrain"
printf '[Hex]\nbaseSource=16\nbaseDestination=10\nrangeMin=0\nrangeMax=255\nbinInverse=false\nendianBig=false\n' \
    >"$home/.config/digitrain/config.ini"
env -i HOME="$home" PATH="$PATH" LC_ALL=C.UTF-8 "$build/src/digitrain" --worksheet "$home/worksheet.pdf" \
    --preset Hex --seed 2026 --key steps --paper a4 --language en
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$home/worksheet.pdf" "$root/doc/worksheet"
pdftoppm -png -r 60 -f 2 -l 2 -singlefile "$home/worksheet.pdf" "$root/doc/worksheet-key"
echo "doc/worksheet.png doc/worksheet-key.png"
