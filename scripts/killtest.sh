#!/usr/bin/env bash
# The kill test: the game autoplays headless on a save of its own and is killed with SIGKILL at random
# instants, 200 times by default; after each kill the save must open, pass PRAGMA integrity_check and
# hold every value whose commit had returned. Prints kills, corruptions and lost writes; exits 1 on any.
# Then 40 runs kill themselves inside a player's action (--kill-at-intent: a spin, a purchase, a win, a
# claim, a power-up, just before or just after its commit): the save holds all of the action or none.
# Usage: scripts/killtest.sh [preset (release)] [kills (200)] [seed (1)] [intent kills (40)]
# (The test command runs short versions, the CTest tests killtest_short and killtest_intents.)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
kills="${2:-200}"
seed="${3:-1}"
intentKills="${4:-40}"
bash scripts/setup.sh play
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target tiletrio tiletrio-killtest
SDL_AUDIODRIVER=dummy "./build/$preset/tiletrio-killtest" --game "./build/$preset/tiletrio" --kills "$kills" \
  --max-delay 3 --seed "$seed" --intent-kills "$intentKills"
