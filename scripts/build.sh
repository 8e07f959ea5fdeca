#!/usr/bin/env bash
# Configures and builds into build/ (the complete program folder): every target, or only the targets
# named, e.g. `bash scripts/build.sh program` for the program and its folder alone. JOBS limits the
# parallel compiles.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build -j"${JOBS:-$(nproc)}" --target "$@"
else
  cmake --build build -j"${JOBS:-$(nproc)}"
fi
