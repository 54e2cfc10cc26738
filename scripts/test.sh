#!/usr/bin/env bash
# Builds the project and runs every test. Usage: scripts/test.sh [dev|asan|ci|ci-asan]
# (ci and ci-asan treat every warning as an error.)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
