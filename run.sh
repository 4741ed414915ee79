#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Radixia and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(tools/buildjobs.sh)" --target digitrain
exec build/digitrain "$@"
