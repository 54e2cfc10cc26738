#!/usr/bin/env bash
# Builds the optimised benchmark preset and runs every benchmark binary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench
for b in build/bench/bench/*_bench; do
  echo "== $b"
  "$b" "$@"
done
