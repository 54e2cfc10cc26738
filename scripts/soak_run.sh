#!/usr/bin/env bash
# One soak run of a built game: GAMES games autoplayed from level 1 in one process with adverts on, the
# resident memory printed every EVERY games; fails when it grows more than LIMIT kB per 100 games from
# the first sample to the last (the first sample is taken after the start-up's caches have filled).
# Usage: scripts/soak_run.sh GAME GAMES EVERY LIMIT DIR [check-memory (1)]
set -euo pipefail
main() {
  game="$1" games="$2" every="$3" limit="$4" dir="$5" checkMemory="${6:-1}"
  mkdir -p "$dir"
  rm -f "$dir"/save.db "$dir"/save.db-wal "$dir"/save.db-shm "$dir"/save.db.lock # a fresh game each time
  status=0
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:log_path=$dir/sanitizer}" \
    UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:log_path=$dir/sanitizer}" SDL_AUDIODRIVER=dummy \
    "$game" --headless --fast --ads normal --consent accept --seed 1 --level 1 --autoplay-levels "$games" \
    --autoplay-report "$every" --autoplay-coins 1000000 --store "$dir/save.db" >"$dir/out.txt" \
    2> >(tee "$dir/err.txt" >&2) || status=$?
  wait
  cat "$dir/out.txt"
  samples="$(grep -o 'rss [0-9]* kB' "$dir/err.txt" | awk '{print $2}' || true)"
  count="$(echo "$samples" | grep -c . || true)"
  echo "soak: rss every $every games (kB): $(echo $samples)"
  [ "$status" -eq 0 ] || { echo "soak: the game exited with $status"; return 1; }
  if [ "$count" -lt 2 ]; then
    echo "soak: fewer than two memory samples; play more games than $every"
    return 1
  fi
  first="$(echo "$samples" | head -1)"
  last="$(echo "$samples" | tail -1)"
  perHundred=$(( (last - first) * 100 / ((count - 1) * every) ))
  echo "soak: rss $first kB after $every games, $last kB after $(( count * every )); growth $perHundred kB per 100 games (limit $limit)"
  if [ "$checkMemory" = 1 ] && [ "$perHundred" -gt "$limit" ]; then
    echo "soak: memory grows $perHundred kB per 100 games, over the limit of $limit"
    return 1
  fi
}
main "$@"
