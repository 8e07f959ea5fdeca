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
cd build
# Most tests spend their time waiting (her pauses, a message she reads, the print service), so twice as
# many run side by side as there are cores.
ctest --output-on-failure -j"${JOBS:-$(($(nproc) * 2))}"
