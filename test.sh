#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Radixia with its tests and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
