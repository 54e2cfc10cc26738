#!/usr/bin/env bash
# The soak: the bot autoplays every level from 1 to 1000 back to back in one process with adverts on (a
# lost level is retried), under ASan and LSan by default. The game prints its resident memory every 100
# games; at the end this prints the samples, the growth per 100 games and the leak reports. Without
# sanitizers (release) it fails when memory grows more than the limit per 100 games; under ASan, whose
# own bookkeeping grows by design, it fails on leaks and memory errors instead.
# The demo starts with a million coins, so it buys the power-ups and revives a player needs this deep in.
# Usage: scripts/soak.sh [preset (asan)] [most games (5000)] [limit, kB per 100 games (1024)]
# 1000 games with the memory figures: scripts/soak.sh release 1000
set -euo pipefail
# All in one function, so bash has read the whole script before the hours-long run starts (an edit or a
# checkout meanwhile cannot break the report at its end).
main() {
  cd "$(dirname "$0")/.."
  preset="${1:-asan}"
  games="${2:-5000}"
  limit="${3:-1024}"
  bash scripts/setup.sh play
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target tiletrio
  dir="$(mktemp -d "${TMPDIR:-/tmp}/tiletrio-soak.XXXXXX")"
  echo "soak: $preset build, up to $games games with adverts on, files in $dir"

  status=0
  case "$preset" in
    *asan*) sanitized=1 ;;
    *) sanitized=0 ;;
  esac
  bash scripts/soak_run.sh "./build/$preset/tiletrio" "$games" 100 "$limit" "$dir" "$(( 1 - sanitized ))" || status=$?
  leaks="$(cat "$dir"/sanitizer.* 2>/dev/null | grep -c 'ERROR: LeakSanitizer' || true)"
  # LeakSanitizer sums each report up as "N byte(s) leaked in M allocation(s)".
  allocations="$(cat "$dir"/sanitizer.* 2>/dev/null | grep -o 'leaked in [0-9]* allocation' | awk '{n += $3} END {print n + 0}' || true)"
  errors="$(cat "$dir"/sanitizer.* 2>/dev/null | grep -c 'ERROR: AddressSanitizer\|runtime error' || true)"
  if [ "$sanitized" = 1 ]; then
    echo "soak: leak reports $leaks ($allocations allocations leaked), memory errors $errors"
  else
    echo "soak: no sanitizer in the $preset build: leaks not checked"
  fi
  [ "$status" -eq 0 ] && [ "$leaks" -eq 0 ] && [ "$errors" -eq 0 ]
}
main "$@"
