#!/usr/bin/env bash
# The kill test: the game autoplays headless on a save of its own and is killed with SIGKILL at random
# instants, 200 times by default; after each kill the save must open, pass PRAGMA integrity_check and
# hold every value whose commit had returned. Prints kills, corruptions and lost writes; exits 1 on any.
# Usage: scripts/killtest.sh [preset (release)] [kills (200)] [seed (1)]
# (The test command runs a short version, the CTest test killtest_short.)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
kills="${2:-200}"
seed="${3:-1}"
bash scripts/setup.sh play
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target tiletrio tiletrio-killtest
SDL_AUDIODRIVER=dummy "./build/$preset/tiletrio-killtest" --game "./build/$preset/tiletrio" --kills "$kills" \
  --max-delay 3 --seed "$seed"
