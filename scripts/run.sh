#!/usr/bin/env bash
# Installs what is missing, builds the program and its folder (not the tests or benchmarks), and starts
# the program.
set -euo pipefail
cd "$(dirname "$0")/.."
# A Chinese input method reaches a Qt 6 program only through its Qt 6 front end: where fcitx5 is in use
# (installed, running, or named by the desktop's input-method settings), its front end is installed too.
fcitx5_in_use() {
  command -v fcitx5 >/dev/null 2>&1 && return 0
  pgrep -x fcitx5 >/dev/null 2>&1 && return 0
  case "${QT_IM_MODULE:-}${GTK_IM_MODULE:-}${XMODIFIERS:-}" in *fcitx*) return 0 ;; esac
  return 1
}
extra=()
fcitx5_in_use && extra+=(fcitx5-frontend-qt6)
bash scripts/deps.sh "${extra[@]}"
bash scripts/build.sh program
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the program in a virtual X display."
  exec xvfb-run -a build/kestrova "$@"
fi
exec build/kestrova "$@"
