#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tiletrio
exec ./build/release/tiletrio "$@"
