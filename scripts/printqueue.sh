#!/usr/bin/env bash
# Starts CUPS on this machine and adds the raw queue "KestrovaKeep", whose backend keeps every job's
# file in /var/spool/kestrova-jobs. Tests that need the queue skip themselves when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
QUEUE=KestrovaKeep
JOBS=/var/spool/kestrova-jobs
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

$SUDO install -m 0700 scripts/cups/kestrova-keep /usr/lib/cups/backend/kestrova-keep
$SUDO mkdir -p "$JOBS"
$SUDO chmod 0777 "$JOBS"

# lpstat -r exits 0 whether or not the scheduler runs; only its words tell.
running() { lpstat -r 2>/dev/null | grep -q "scheduler is running"; }
if ! running; then
  $SUDO mkdir -p /run/cups
  $SUDO /usr/sbin/cupsd
  for _ in $(seq 1 50); do
    running && break
    sleep 0.2
  done
fi
running || { echo "cupsd did not start" >&2; exit 1; }
if ! lpstat -p "$QUEUE" >/dev/null 2>&1; then
  $SUDO lpadmin -p "$QUEUE" -E -v "kestrova-keep:$JOBS" 2>/dev/null
fi
$SUDO cupsenable "$QUEUE"
$SUDO cupsaccept "$QUEUE"
# A second queue that always refuses jobs, for the tests of a refused print.
if ! lpstat -p KestrovaRefuse >/dev/null 2>&1; then
  $SUDO lpadmin -p KestrovaRefuse -E -v "kestrova-keep:$JOBS" 2>/dev/null
fi
$SUDO cupsreject KestrovaRefuse
echo "print queue $QUEUE ready, jobs kept in $JOBS; KestrovaRefuse refuses every job"
