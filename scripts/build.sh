#!/usr/bin/env bash
# Configures and builds into build/ (the complete program folder): every target, or only the targets
# named, e.g. `bash scripts/build.sh program` for the program and its folder alone. JOBS limits the
# parallel compiles.
set -euo pipefail
cd "$(dirname "$0")/.."
# A new build folder is made for Ninja: it starts each file's compile once what that file needs is there,
# where make first waits for every library a target links. A folder made before keeps its generator.
# It is also compiled with clang where clang is installed (scripts/deps.sh --build installs it): the same
# build takes two thirds of GCC's processor time, the tests' unoptimised code half. A folder made before
# keeps its compiler too.
generator=()
if [ ! -f build/CMakeCache.txt ]; then
  ! command -v ninja >/dev/null || generator=(-G Ninja)
  ! command -v clang++ >/dev/null || generator+=(-DCMAKE_CXX_COMPILER=clang++)
fi
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build -j"${JOBS:-$(nproc)}" --target "$@"
else
  cmake --build build -j"${JOBS:-$(nproc)}"
fi
