#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints how many compile jobs to run at once: one a processor, but no more
# than the available memory holds at about 1 GiB a job, and at least one.
set -euo pipefail

jobs=$(nproc)
available_kib=$(awk '/^MemAvailable:/ { print $2; exit }' /proc/meminfo 2>/dev/null || true)
if [[ "$available_kib" =~ ^[0-9]+$ ]]; then
    by_memory=$((available_kib / (1024 * 1024)))
    if ((by_memory < jobs)); then
        jobs=$by_memory
    fi
fi
if ((jobs < 1)); then
    jobs=1
fi
echo "$jobs"
