#!/usr/bin/env bash
# Installs the Debian packages the project needs. Safe to run again: it only installs what is missing.
# Usage: scripts/setup.sh [play|window]   (play: only what building and running the game needs, no test
# tools; window: also a virtual display for the window benchmarks)
# One line per step; apt's own output goes to a log that is shown only when a step fails.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev nlohmann-json3-dev libpng-dev
  gettext # msgfmt compiles the catalogues of the languages; xgettext makes their template
  fonts-noto-color-emoji fonts-quicksand
)
[ "${1:-}" = "play" ] || PACKAGES+=(libgtest-dev libgmock-dev libbenchmark-dev)
if [ "${1:-}" = "window" ]; then PACKAGES+=(xvfb); fi # a virtual display for the window benchmarks

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
LOG="${TMPDIR:-/tmp}/tiletrio-setup.log"
: >"$LOG"

# Runs a step quietly: one line saying what it does, the log only when it fails.
step() {
  local what="$1"
  shift
  echo "setup: $what"
  if ! "$@" >>"$LOG" 2>&1; then
    echo "setup: failed: $what (apt's output, also in $LOG):" >&2
    tail -n 40 "$LOG" >&2
    exit 1
  fi
}

# Refresh the package lists when they are missing or older than a day.
if [ -z "$(find /var/lib/apt/lists -maxdepth 1 -name '*Packages*' -mtime -1 2>/dev/null | head -1)" ]; then
  step "refreshing the package lists" $SUDO apt-get update
fi
step "installing ${missing[*]}" \
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
echo "setup: done"
