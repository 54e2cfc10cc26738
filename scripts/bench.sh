#!/usr/bin/env bash
# Builds the optimised benchmark preset, prints the speed and memory table (Tiletrio beside bare
# SDL2 / SQLite anchors, interleaved rounds, medians), then runs every benchmark binary.
# Usage: scripts/bench.sh [--window] [--rounds N] [--table-only] [benchmark options...]
set -euo pipefail
cd "$(dirname "$0")/.."
case " $* " in *" --window "*) bash scripts/setup.sh window ;; *) bash scripts/setup.sh ;; esac
cmake --preset bench >/dev/null
cmake --build --preset bench -j 6
table=() rest=() only=0
while [ $# -gt 0 ]; do
  case "$1" in
    --window) table+=(--window) ;;
    --rounds) table+=(--rounds "$2"); shift ;;
    --table-only) only=1 ;;
    *) rest+=("$1") ;;
  esac
  shift
done
python3 scripts/bench_table.py build/bench "${table[@]}"
[ "$only" = 1 ] && exit 0
for b in build/bench/bench/*_bench; do
  echo "== $b"
  "$b" "${rest[@]}"
done
