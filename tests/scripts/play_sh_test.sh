#!/usr/bin/env bash
# scripts/play.sh on a copy of the checkout with stand-ins for setup, cmake, nproc and the game: the
# first run says it is building and that it takes a while, every build is capped at the machine's
# cores, and the game gets the arguments.
set -euo pipefail
src="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/tt/scripts" "$tmp/bin"
cp "$src/scripts/play.sh" "$tmp/tt/scripts/"
echo 'exit 0' >"$tmp/tt/scripts/setup.sh"
echo 'echo 3' >"$tmp/bin/nproc"
cat >"$tmp/bin/cmake" <<'STUB'
echo "cmake $*" >>"$PLAY_TEST_LOG"
if [ "$1" = "--build" ]; then
  mkdir -p build/release
  printf '#!/bin/sh\necho "game $*"\n' >build/release/tiletrio
  chmod +x build/release/tiletrio
fi
STUB
chmod +x "$tmp/bin/nproc" "$tmp/bin/cmake"
export PATH="$tmp/bin:$PATH" PLAY_TEST_LOG="$tmp/cmake.log"
fail() {
  echo "play_sh_test: $*" >&2
  exit 1
}

first="$(env -u CMAKE_BUILD_PARALLEL_LEVEL bash "$tmp/tt/scripts/play.sh" --level 5)"
echo "$first"
echo "$first" | grep -q "the first build takes a few minutes" || fail "the first run does not say the build takes a while"
echo "$first" | grep -q "^game --level 5$" || fail "the game did not get its arguments"
grep -q -- "--build --preset release --target tiletrio -j 3$" "$tmp/cmake.log" || fail "the build is not capped at 3 cores"

: >"$tmp/cmake.log"
again="$(CMAKE_BUILD_PARALLEL_LEVEL=64 bash "$tmp/tt/scripts/play.sh")"
echo "$again"
echo "$again" | grep -q "first build" && fail "a later run still speaks of the first build"
grep -q -- "-j 3$" "$tmp/cmake.log" || fail "64 jobs asked on 3 cores were not capped"
echo "play_sh_test: ok"
