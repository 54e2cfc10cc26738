#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game (see README).
# A player's build: no test or benchmark libraries are installed or built.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh play
cmake --preset release >/dev/null
cmake --build --preset release --target tiletrio
exec ./build/release/tiletrio "$@"
