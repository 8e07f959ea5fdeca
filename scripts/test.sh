#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --build
# What only the program and the tests take as they run is installed, and the print queues set up, while
# the build runs: the build needs neither, and they need the build's processors little. What they say is
# shown once the build is done; sudo, which the queues' set-up needs, asks for its password first. Qt's
# private headers are installed first of them: the tests' input method, whose compile alone includes them,
# waits while build/installing-beside names this process (tests/WaitForHeaders.sh).
[ "$(id -u)" -eq 0 ] || sudo -v || true
mkdir -p build
installing="$PWD/build/installing-beside"
echo $$ >"$installing"
trap 'rm -f "$installing"' EXIT
beside=$(mktemp)
(
  # (The mark goes whether or not they install: a failed install would otherwise keep that compile waiting for
  # this process, which waits for the build.)
  headers=0
  bash scripts/deps.sh --build qt6-base-private-dev || headers=$?
  rm -f "$installing"
  [ "$headers" -eq 0 ] || exit "$headers"
  bash scripts/deps.sh
  if [ -f scripts/printqueue.sh ]; then
    bash scripts/printqueue.sh || echo "print queue could not be set up; tests that need it are skipped"
  fi
) >"$beside" 2>&1 &
beside_pid=$!
built=0
# The build gives way to them where both want a processor, so that they are done when it is (the queues are
# needed from the tests' start); it loses only what they take.
nice -n 5 bash scripts/build.sh || built=$?
set_up=0
wait "$beside_pid" || set_up=$?
cat "$beside"
rm -f "$beside"
[ "$built" -eq 0 ] || exit "$built"
[ "$set_up" -eq 0 ] || exit "$set_up"
export QT_QPA_PLATFORM=offscreen
# The tests' temporary folders (each test's program folder and database, written and synced to the disk
# at every record kept) are in memory where the machine has room there: on the disk, side by side, their
# syncs wait for one another. A folder of this run's own, removed after it.
if [ -d /dev/shm ] && [ -w /dev/shm ] && [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -gt 1048576 ]; then
  TMPDIR=$(mktemp -d /dev/shm/kestrova-tests-XXXXXX)
  # As /tmp: the tests' print service and the program run as another user write there too.
  chmod 1777 "$TMPDIR"
  export TMPDIR
  trap 'rm -rf "$TMPDIR" "$installing"' EXIT
fi
cd build
# Most tests spend their time waiting (her pauses, a message she reads, the print service), so six times as
# many run side by side as there are cores; an entry that mostly computes takes three of those places
# (tests/StartFirst.cmake, which reads how many there are).
export CTEST_PARALLEL_LEVEL=${JOBS:-$(($(nproc) * 6))}
ctest --output-on-failure
