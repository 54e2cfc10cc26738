#!/usr/bin/env bash
# The soak: the bot autoplays every level from 1 to 1000 back to back in one process (a lost level is
# retried), under ASan and LSan by default. The game prints its resident memory every 100 games; at the
# end this prints the samples, the growth from the first to the last, and the leak reports.
# The demo starts with a million coins, so it buys the power-ups and revives a player needs this deep in.
# Usage: scripts/soak.sh [preset (asan)] [most games (5000)]
# A preset without sanitizers (release) gives the memory figures only.
set -euo pipefail
# All in one function, so bash has read the whole script before the hours-long run starts (an edit or a
# checkout meanwhile cannot break the report at its end).
main() {
  cd "$(dirname "$0")/.."
  preset="${1:-asan}"
  games="${2:-5000}"
  bash scripts/setup.sh play
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target tiletrio
  dir="$(mktemp -d "${TMPDIR:-/tmp}/tiletrio-soak.XXXXXX")"
  echo "soak: $preset build, up to $games games, files in $dir"

  status=0
  ASAN_OPTIONS="detect_leaks=1:log_path=$dir/sanitizer" UBSAN_OPTIONS="print_stacktrace=1:log_path=$dir/sanitizer" \
    SDL_AUDIODRIVER=dummy "./build/$preset/tiletrio" --headless --fast --ads off --seed 1 --level 1 \
    --autoplay-levels "$games" --autoplay-coins 1000000 --store "$dir/save.db" >"$dir/out.txt" 2> >(tee "$dir/err.txt" >&2) || status=$?
  wait

  cat "$dir/out.txt"
  samples="$(grep -o 'rss [0-9]* kB' "$dir/err.txt" | awk '{print $2}' || true)"
  first="$(echo "$samples" | head -1)"
  last="$(echo "$samples" | tail -1)"
  leaks="$(cat "$dir"/sanitizer.* 2>/dev/null | grep -c 'ERROR: LeakSanitizer' || true)"
  # LeakSanitizer sums each report up as "N byte(s) leaked in M allocation(s)".
  allocations="$(cat "$dir"/sanitizer.* 2>/dev/null | grep -o 'leaked in [0-9]* allocation' | awk '{n += $3} END {print n + 0}' || true)"
  errors="$(cat "$dir"/sanitizer.* 2>/dev/null | grep -c 'ERROR: AddressSanitizer\|runtime error' || true)"
  echo "soak: rss every 100 games (kB): $(echo $samples)"
  [ -n "$first" ] && echo "soak: rss growth $(( last - first )) kB from the first sample to the last"
  case "$preset" in
    *asan*) echo "soak: leak reports $leaks ($allocations allocations leaked), memory errors $errors" ;;
    *) echo "soak: no sanitizer in the $preset build: leaks not checked" ;;
  esac
  [ "$status" -eq 0 ] || echo "soak: the game exited with $status"
  [ "$status" -eq 0 ] && [ "$leaks" -eq 0 ] && [ "$errors" -eq 0 ]
}
main "$@"
