#!/usr/bin/env bash
# WaitForHeaders.sh <header> <while> <command>...: runs the command (a compile) once <header> is there. While the
# file <while> is there and the process whose number it holds runs, packages are being installed beside the
# build (scripts/test.sh), the header's among them: it waits for them first. (A package's files are put in
# place one by one, so the header alone being there says nothing of the others.) Fails at once where neither
# is there.
set -euo pipefail
header=$1 installing=$2
shift 2
while [ -f "$installing" ]; do
  installer=$(cat "$installing" 2>/dev/null || true)
  [[ $installer =~ ^[1-9][0-9]*$ ]] && kill -0 "$installer" 2>/dev/null || break
  sleep 0.2
done
if [ ! -f "$header" ]; then
  echo "$header is missing: Qt's private headers (the package qt6-base-private-dev) are not installed;" \
    "bash scripts/deps.sh installs them." >&2
  exit 1
fi
exec "$@"
