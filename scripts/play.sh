#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game (see README).
# A player's build: no test or benchmark libraries are installed or built. It runs at most one build
# job per core (CMAKE_BUILD_PARALLEL_LEVEL may ask for fewer).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh play
cores="$(nproc 2>/dev/null || echo 1)"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$cores}"
case "$jobs" in '' | *[!0-9]* | 0) jobs="$cores" ;; esac
[ "$jobs" -le "$cores" ] || jobs="$cores"
if [ -x build/release/tiletrio ]; then
  echo "play: bringing the build in build/release up to date"
else
  echo "play: building the game in build/release with $jobs jobs; the first build takes a few minutes" \
    "(later runs rebuild only what changed)"
fi
cmake --preset release >/dev/null
cmake --build --preset release --target tiletrio -j "$jobs"
echo "play: starting the game"
exec ./build/release/tiletrio "$@"
