#!/usr/bin/env bash
# Installs what is missing, builds every target into build-asan/ (Debug, with AddressSanitizer,
# UndefinedBehaviorSanitizer and leak detection) and runs every test there. Any sanitizer report ends
# its test program with an error, so the suite fails on it; no report about our code is suppressed (only
# leaks inside a library that nothing of ours can free, listed in scripts/lsan.supp). JOBS limits the
# parallel compiles and tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# Line tables are all a report needs to name the function, file and line.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" >/dev/null
# The build runs some of its own tools (the database builder, the picture generator): checked as well.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake --build build-asan -j"${JOBS:-$(nproc)}"
if [ -f scripts/printqueue.sh ]; then
  bash scripts/printqueue.sh || echo "print queue could not be set up; tests that need it are skipped"
fi
export QT_QPA_PLATFORM=offscreen
cd build-asan
ctest --output-on-failure -j"${JOBS:-$(nproc)}"
