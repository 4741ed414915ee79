#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Radixia with its tests and runs every test headless, once as it ships,
# the file suites once more with the portable file calls in build-portable,
# and every test once with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan.
# Both builds treat compiler warnings as errors. The sanitizer pass leaves out
# the tests labelled packaging (the Debian package, lintian, and the desktop
# entry's and metadata's validators), which run none of the program's code.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRADIXIA_WERROR=ON
cmake --build build --parallel "$(tools/buildjobs.sh)"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)")

# The file layer's portable stand-ins for the Linux calls it prefers (a rename
# after the checks for the exchange of names, a named new version for one
# without a name, a plain loop for memrchr), built here as another system gets
# them, under the suites of the preset file, which lean on them most.
cmake -S . -B build-portable -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRADIXIA_WERROR=ON -DRADIXIA_PORTABLE_FILES=ON
cmake --build build-portable --parallel "$(tools/buildjobs.sh)"
(cd build-portable && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" \
    -R '^(tst_preset.*|tst_concurrentsave|tst_simultaneousstart|tst_history)$')

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRADIXIA_WERROR=ON -DRADIXIA_SANITIZE=ON
cmake --build build-asan --parallel "$(tools/buildjobs.sh)"
# Any sanitizer report ends its test with a non-zero exit, and so fails the run.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --label-exclude packaging)
