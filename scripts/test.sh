#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
if [ -f scripts/printqueue.sh ]; then
  bash scripts/printqueue.sh || echo "print queue could not be set up; tests that need it are skipped"
fi
export QT_QPA_PLATFORM=offscreen
# The tests' temporary folders (each test's program folder and database, written and synced to the disk
# at every record kept) are in memory where the machine has room there: on the disk, side by side, their
# syncs wait for one another. A folder of this run's own, removed after it.
if [ -d /dev/shm ] && [ -w /dev/shm ] && [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -gt 1048576 ]; then
  TMPDIR=$(mktemp -d /dev/shm/kestrova-tests-XXXXXX)
  # As /tmp: the tests' print service and the program run as another user write there too.
  chmod 1777 "$TMPDIR"
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
cd build
# Most tests spend their time waiting (her pauses, a message she reads, the print service), so twice as
# many run side by side as there are cores.
ctest --output-on-failure -j"${JOBS:-$(($(nproc) * 2))}"
