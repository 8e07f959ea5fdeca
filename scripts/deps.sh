#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when any is missing, and the
# packages named after it (`bash scripts/deps.sh fcitx5-frontend-qt6`); with --build first, only those the
# build needs (`bash scripts/deps.sh --build`), so that the rest can be installed while it runs. Another
# installation that holds the package manager (the system's own updater, often for minutes after the
# machine starts) is waited for, up to LOCK_WAIT seconds (5 minutes unless given).
set -euo pipefail
# What configuring and building every target takes, but for Qt's private headers.
pkgs=(
  build-essential clang cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libgl1-mesa-dev
  libsqlite3-dev libsodium-dev libxlsxwriter-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcups2-dev
)
if [ "${1:-}" = --build ]; then
  shift
else
  # Qt's private headers, which only the tests' input method includes (tests/CMakeLists.txt: they and what
  # they bring are a sixth of the build's packages, and the test command installs them as the build runs);
  # what the program and the tests take as they run: Qt's own Chinese words, the fonts, the print service and
  # its tools, a virtual X display.
  pkgs+=(
    qt6-base-private-dev
    qt6-translations-l10n
    fonts-noto-cjk fonts-dejavu-core
    cups cups-client poppler-utils unzip
    xvfb xauth
  )
fi
pkgs+=("$@")
missing=()
# (dpkg-query fails for a package this machine has never heard of: that one is missing, nothing more.)
installed=" $({ dpkg-query -W -f='${Package} ${Status}\n' "${pkgs[@]}" 2>/dev/null || true; } |
  awk '$NF == "installed" && $(NF - 1) == "ok" { printf "%s ", $1 }')"
for p in "${pkgs[@]}"; do
  [[ $installed == *" $p "* ]] || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
wait_for=${LOCK_WAIT:-300}
# What apt and dpkg lock while they run: the lists (apt-get update), the downloads and dpkg itself.
locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)

# The process that holds one of the locks, as "process PID, name"; fails when none is held. The kernel
# lists every lock with the device and inode of its file; a file system whose files stat shows on another
# device (btrfs) is matched by the file the process holds open.
holder() {
  local f dev want pid fields i line held
  # Read once: the kernel writes the file anew at every read, and read takes it a line at a time, so reading
  # it for each lock took seconds where many locks are held.
  mapfile -t held </proc/locks
  for f in "${locks[@]}"; do
    [ -e "$f" ] || continue
    dev=$(stat -L -c %d "$f")
    want="$(( (dev >> 8) & 0xfff )):$(( (dev & 0xff) | ((dev >> 12) & 0xfff00) )):$(stat -L -c %i "$f")"
    for line in "${held[@]}"; do
      read -r -a fields <<<"$line"
      # (A process waiting for the lock, not holding it, is shown after an arrow.)
      if [ ${#fields[@]} -le 2 ] || [ "${fields[1]}" = "->" ]; then continue; fi
      for ((i = 2; i < ${#fields[@]}; i++)); do
        [[ ${fields[i]} =~ ^([0-9a-f]+):([0-9a-f]+):([0-9]+)$ ]] || continue
        [ "${BASH_REMATCH[3]}" = "${want##*:}" ] || break
        pid=${fields[i - 1]}
        if [ "$((16#${BASH_REMATCH[1]})):$((16#${BASH_REMATCH[2]})):${BASH_REMATCH[3]}" = "$want" ] ||
          [ -n "$(find /proc/"$pid"/fd -lname "$f" 2>/dev/null)" ]; then
          if [ -r /proc/"$pid"/comm ]; then
            echo "process $pid, $(cat /proc/"$pid"/comm)"
          else
            echo "$f"
          fi
          return 0
        fi
        break
      done
    done
  done
  return 1
}

# "5 minutes", "20 seconds".
duration() {
  if [ $(($1 % 60)) -eq 0 ] && [ "$1" -gt 0 ]; then
    [ "$1" -eq 60 ] && echo "1 minute" || echo "$(($1 / 60)) minutes"
  else
    echo "$1 seconds"
  fi
}

# apt-get with the arguments given, once no other installation holds the package manager, waiting for it
# until the time is up (apt waits for dpkg's lock itself, not for the lists'); then fails with that reason.
deadline=$((SECONDS + wait_for))
told=""
apt_get() {
  local by rc
  while :; do
    if by=$(holder); then
      if [ "$SECONDS" -ge "$deadline" ]; then
        echo "Another installation ($by) is still running after $(duration "$wait_for"):" \
          "run this command again once it has finished." >&2
        exit 1
      fi
      if [ -z "$told" ]; then
        echo "Waiting for another installation ($by) to finish, up to $(duration "$wait_for")..."
        told=1
      fi
      sleep 2
      continue
    fi
    rc=0
    $SUDO env DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 0)) "$@" || rc=$?
    [ "$rc" -eq 0 ] && return 0
    # Failed for another reason than another installation, which apt has told.
    holder >/dev/null || exit "$rc"
  done
}

echo "Installing: ${missing[*]}"
# The package lists are read anew unless they were in the last ten minutes (their folder changed then, and
# holds lists): the test command installs three times within a minute, and each reading took seconds.
if [ -z "$(find /var/lib/apt/lists -maxdepth 0 -mmin -10 2>/dev/null)" ] ||
  ! compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null; then
  apt_get update -qq
fi
apt_get install -y -qq --no-install-recommends "${missing[@]}"
