#!/usr/bin/env bash
# Starts CUPS on this machine and adds the test queues; each step can run again, and runs alongside
# another run of the tests. Tests that need a queue skip themselves when it is missing.
#  - "KestrovaKeep": a raw queue whose backend keeps every job's file in /var/spool/kestrova-jobs;
#    "KestrovaRefuse" refuses every job. A job its backend cannot keep is cancelled and the reason is
#    in the scheduler's error log.
#  - "KestrovaMargin": CUPS's sample HP LaserJet driver, whose A4 printable area starts 6.35 mm from the
#    left and 12.7 mm from the top; "KestrovaMarginFit" the same driver set to fit every page to the
#    paper; "KestrovaMarginClockwise" the same driver with its A4 printable area 6.35 mm from the
#    sheet's left and bottom and 12.7 mm from its top and right, its PPD saying
#    *LandscapeOrientation: Minus90, and "KestrovaTurnPlus90", "KestrovaTurnAny" and "KestrovaTurnUnsaid"
#    with that area, saying Plus90, Any and nothing. Their backend keeps, in
#    /var/spool/kestrova-printed-jobs, the driver's output of each job, its options and the document as
#    it came in; installed again as kestrova-keep-printed-slow it takes two seconds over each page (no
#    queue here uses it: the tests' own schedulers do).
set -euo pipefail
cd "$(dirname "$0")/.."
QUEUE=KestrovaKeep
JOBS=/var/spool/kestrova-jobs
PRINTED=/var/spool/kestrova-printed-jobs
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

$SUDO install -m 0700 scripts/cups/kestrova-keep /usr/lib/cups/backend/kestrova-keep
$SUDO install -m 0700 scripts/cups/kestrova-keep-printed /usr/lib/cups/backend/kestrova-keep-printed
# The same backend as a printer that takes two seconds over a page, for the tests' own schedulers.
$SUDO install -m 0700 scripts/cups/kestrova-keep-printed /usr/lib/cups/backend/kestrova-keep-printed-slow
# The scheduler runs a backend as root where only root may run it (mode 0700, as installed here), else as
# the user and group it runs its programs as (cups-files.conf's User and Group, lp by default): the jobs
# folders belong to that user and group, which alone (and root) may write them; everyone may read them.
setting() {
  sed -n "s/^[[:space:]]*$1[[:space:]]\{1,\}\([^[:space:]]\{1,\}\).*/\1/p" /etc/cups/cups-files.conf 2>/dev/null |
    tail -n 1
}
user=$(setting User)
group=$(setting Group)
$SUDO mkdir -p "$JOBS" "$PRINTED"
$SUDO chown "${user:-lp}:${group:-lp}" "$JOBS" "$PRINTED"
$SUDO chmod 0755 "$JOBS" "$PRINTED"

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

# The queues on a real driver with margins. The driver is made once, when the queue is added (lpadmin
# warns that drivers are deprecated); the defaults are set every time, to the same values.
for q in KestrovaMargin KestrovaMarginFit; do
  if ! lpstat -p "$q" >/dev/null 2>&1; then
    $SUDO lpadmin -p "$q" -E -v "kestrova-keep-printed:$PRINTED" -m drv:///sample.drv/laserjet.ppd 2>/dev/null
  fi
  $SUDO lpadmin -p "$q" -o PageSize=A4 -o Resolution=300dpi
  $SUDO cupsenable "$q"
  $SUDO cupsaccept "$q"
done
# The sample driver's PPD with unequal opposite margins, so that the way a landscape page is turned shows
# in where its printable corner lies (the driver puts its raster a quarter inch in from the sheet's left
# and half an inch down from its top whatever the PPD says, so those two margins stay), and its
# *LandscapeOrientation line as each queue says: "KestrovaMarginClockwise" Minus90, "KestrovaTurnPlus90"
# Plus90, "KestrovaTurnAny" Any, "KestrovaTurnUnsaid" none. Each PPD is made in a file of this run's own
# and given to its queue only when the queue lacks it.
turned_queue() {
  local q=$1 turn=$2 ppd said
  if [ -n "$turn" ]; then
    said="s/^\*LandscapeOrientation: Plus90\$/*LandscapeOrientation: $turn/"
  else
    said='/^\*LandscapeOrientation:/d'
  fi
  if ! lpstat -p "$q" >/dev/null 2>&1; then
    ppd=$(mktemp /tmp/kestrova-turn-XXXXXX.ppd)
    /usr/lib/cups/daemon/cups-driverd cat drv:///sample.drv/laserjet.ppd 2>/dev/null |
      sed -e 's|^\*ImageableArea A4/A4: "18 36 577 806"|*ImageableArea A4/A4: "18 18 559 806"|' \
        -e "$said" >"$ppd"
    if [ -n "$turn" ]; then
      grep -qx "\*LandscapeOrientation: $turn" "$ppd" || : >"$ppd"
    elif grep -q '^\*LandscapeOrientation' "$ppd"; then
      : >"$ppd"
    fi
    if grep -q '"18 18 559 806"' "$ppd"; then
      $SUDO lpadmin -p "$q" -E -v "kestrova-keep-printed:$PRINTED" -P "$ppd" 2>/dev/null
    else
      echo "the sample LaserJet PPD could not be made; $q is left out" >&2
    fi
    rm -f "$ppd"
  fi
  if lpstat -p "$q" >/dev/null 2>&1; then
    $SUDO lpadmin -p "$q" -o PageSize=A4 -o Resolution=300dpi
    $SUDO cupsenable "$q"
    $SUDO cupsaccept "$q"
  fi
}
turned_queue KestrovaMarginClockwise Minus90
turned_queue KestrovaTurnPlus90 Plus90
turned_queue KestrovaTurnAny Any
turned_queue KestrovaTurnUnsaid ""
# What a desktop's printer settings write when the page is to be fitted to the paper.
$SUDO lpadmin -p KestrovaMarginFit -o fit-to-page-default=true -o print-scaling-default=fit
echo "print queue $QUEUE ready, jobs kept in $JOBS; KestrovaRefuse refuses every job;" \
  "KestrovaMargin, KestrovaMarginFit, KestrovaMarginClockwise and the KestrovaTurn queues keep what" \
  "their driver makes in $PRINTED"
