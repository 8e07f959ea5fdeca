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
# The runtime is not to follow __tls_get_addr (intercept_tls_get_addr=0): this compiler's runtime takes a
# block of a loaded library's thread-local storage (libjpeg's, read by Qt's image plugin) that happens to
# lie 16 bytes into a page for one of an older glibc, reads its bounds from the words before it and
# crashes LeakSanitizer's scan at exit ("Tracer caught signal 11"), so a program with no leak fails with no
# report, on some machines and not others. The blocks are heap memory the thread's own list points to: the
# scan finds them and what they point to without that.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake --build build-asan -j"${JOBS:-$(nproc)}" --target all benchmarks
if [ -f scripts/printqueue.sh ]; then
  bash scripts/printqueue.sh || echo "print queue could not be set up; tests that need it are skipped"
fi
export QT_QPA_PLATFORM=offscreen
cd build-asan
ctest --output-on-failure -j"${JOBS:-$(nproc)}"
