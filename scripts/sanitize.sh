#!/usr/bin/env bash
# Installs what is missing, builds every target into build-asan/ (Debug, with AddressSanitizer,
# UndefinedBehaviorSanitizer and leak detection) and runs every test there; then builds the tests into
# build-tsan/ (Debug, with ThreadSanitizer, which cannot share a build with AddressSanitizer) and runs there
# the tests of the program's windows (the login, the backup's and the restore's waits for a lock, windows that
# go under their messages and waits, the printers read on a thread of their own) and of the voucher windows,
# the query and the reference windows that go under theirs. Any sanitizer report ends
# its test program with an error, so the suite fails on it; no report about our code is suppressed (only
# leaks inside a library that nothing of ours can free, listed in scripts/lsan.supp, and races inside Qt's
# own code, listed in scripts/tsan.supp). JOBS limits the parallel compiles and tests.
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
# Each entry's program started afresh, as a cashier's is: the sanitizers see every start, and no entry
# runs in a process forked from the tests' server (tests/support/TestServer.h).
export KESTROVA_TEST_SERVER=off
failed=0
(cd build-asan && ctest --output-on-failure -j"${JOBS:-$(nproc)}") || failed=1

tflags="-fsanitize=thread -fno-omit-frame-pointer"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS="$tflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$tflags" -DCMAKE_SHARED_LINKER_FLAGS="$tflags" >/dev/null
# The tests of the real print service (e2e) are not run here: their bounds of a few seconds do not hold at
# ThreadSanitizer's pace, and the schedulers they start spoil what it knows of the test's locks (QProcess
# starts a program from a child that shares the parent's memory until it runs it, which it does not follow),
# so that it reports code that holds its lock as racing. A test that starts a second
# copy of the program forks a process that has threads, which runs nothing of ours before it starts it:
# ThreadSanitizer would end it (die_after_fork). A report fails its test program at its end.
export TSAN_OPTIONS="suppressions=$PWD/scripts/tsan.supp:die_after_fork=0:second_deadlock_stack=1"
cmake --build build-tsan -j"${JOBS:-$(nproc)}" --target test_app test_engine test_query test_reference tests_runtime
(cd build-tsan && ctest --output-on-failure -j"${JOBS:-$(nproc)}" \
  -R '^(app\.|engine\.(.*WindowGoes|CloseDuringPrint)|(query|reference)\..*GoneWhileSheReads)') ||
  failed=1
exit $failed
