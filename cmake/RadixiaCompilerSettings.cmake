# SPDX-License-Identifier: GPL-3.0-or-later
# Compiler settings for every target of the project, given per target as KDE's
# ECM gives them: radixia_compile_settings(target) after each add_library or
# add_executable.

# CI builds treat every warning as an error (./test.sh turns this on).
option(RADIXIA_WERROR "Treat compiler warnings as errors" OFF)

# Address and undefined-behaviour checks for the library, the program and the
# tests alike; undefined behaviour stops the run instead of only printing.
option(RADIXIA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# A libFuzzer target for the preset file, in fuzz/. Everything is built with
# the fuzzer's coverage hooks and the same checks.
option(RADIXIA_LIBFUZZER "Build the libFuzzer target for the preset file (clang only)" OFF)

set(radixia_sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
if(RADIXIA_LIBFUZZER AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "RADIXIA_LIBFUZZER needs clang, for example -DCMAKE_CXX_COMPILER=clang++-14")
endif()
# Sanitizers go on everything that is compiled and linked, Qt's generated code
# included, since instrumented and plain code must not meet.
if(RADIXIA_SANITIZE OR RADIXIA_LIBFUZZER)
    add_compile_options(${radixia_sanitizer_flags})
    add_link_options(${radixia_sanitizer_flags})
endif()
if(RADIXIA_LIBFUZZER)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Warnings on, and Qt calls that the oldest Qt we support (6.4) already
# deprecates fenced off, so that such a call fails on every release instead of
# only warning on newer ones. Qt 6.4 knows the second name only.
function(radixia_compile_settings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${RADIXIA_WERROR}>:-Werror>)
    target_compile_definitions(${target} PRIVATE
        QT_DISABLE_DEPRECATED_UP_TO=0x060400
        QT_DISABLE_DEPRECATED_BEFORE=0x060400
    )
endfunction()
