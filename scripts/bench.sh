#!/usr/bin/env bash
# Builds the release preset and runs every benchmark binary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
for b in build/release/bench/*_bench; do
  echo "== $b"
  "$b" "$@"
done
