#!/usr/bin/env bash
# The power-loss test at length: the save's life is cut at random I/O steps by an SQLite VFS shim that
# keeps, drops or tears every write not yet synced; after each loss the save must open, pass PRAGMA
# integrity_check and hold every commit whose Save() returned. Prints losses, acknowledged commits,
# corrupt saves and lost writes; exits 1 on any. The test command runs 150 (StorePowerLoss).
# Usage: scripts/powerloss.sh [preset (ci)] [losses (5000)]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-ci}"
losses="${2:-5000}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target engine_tests
status=0
out="$(TT_POWER_LOSSES="$losses" "./build/$preset/tests/engine_tests" --gtest_filter='StorePowerLoss*' 2>/dev/null)" || status=$?
echo "$out" | grep -E 'power loss:|OK \]|FAILED|Failure|loss [0-9]+' || true
exit "$status"
