#!/usr/bin/env bash
# Installs what is missing, builds the program and its folder (not the tests or benchmarks), and starts
# the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh program
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the program in a virtual X display."
  exec xvfb-run -a build/kestrova "$@"
fi
exec build/kestrova "$@"
