#!/usr/bin/env bash
# Builds the libFuzzer targets (preset `fuzz`, clang-14) and runs each for a while, one after another.
# Usage: scripts/fuzz.sh [seconds-per-target] [target...]   (default 600 s; targets: level stars preset script)
# Environment: FUZZ_WORKERS (parallel workers per target, default: the number of cores), FUZZ_BUILD_JOBS.
# Prints executions and crashes per target, with the crash files; exits 1 when any target crashed.
set -euo pipefail
# All in one function, so bash has read the whole script before a long run starts (an edit meanwhile
# cannot break it).
main() {
  cd "$(dirname "$0")/.."
  root="$PWD"
  seconds="${1:-600}"
  shift || true
  targets=("$@")
  [ ${#targets[@]} -gt 0 ] || targets=(level stars preset script)
  case "$seconds" in
  '' | *[!0-9]* | 0)
    # (libFuzzer reads 0 as "no limit")
    echo "fuzz: seconds must be a whole number from 1, not \"$seconds\"" >&2
    exit 2
    ;;
  esac
  for t in "${targets[@]}"; do
    [ -f "fuzz/fuzz_$t.cpp" ] || {
      echo "fuzz: no target \"$t\" (targets: level stars preset script)" >&2
      exit 2
    }
  done

  bash scripts/setup.sh play
  # clang and its fuzzer runtime only for this command; a fresh machine has neither.
  missing=()
  for p in clang-14 libclang-rt-14-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    echo "fuzz: installing ${missing[*]}"
    if [ -z "$(find /var/lib/apt/lists -maxdepth 1 -name '*Packages*' -mtime -1 2>/dev/null | head -1)" ]; then
      $SUDO apt-get update -qq >/dev/null
    fi
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi

  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-$(nproc)}"

  workers="${FUZZ_WORKERS:-$(nproc)}"
  out="$root/build/fuzz/runs"
  stamp=$(date -u +%Y%m%d-%H%M%S)
  failed=0
  for t in "${targets[@]}"; do
    run="$out/$t"
    # Inputs found earlier stay in the run's corpus (build/fuzz/runs/<t>/corpus); the seeds are read only.
    crashDir="$run/crashes/$stamp"
    mkdir -p "$run/corpus" "$crashDir" "$run/logs"
    rm -f "$run"/logs/fuzz-*.log
    echo "fuzz: $t for ${seconds} s on $workers worker(s)"
    (cd "$run/logs" && "$root/build/fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -jobs="$workers" -workers="$workers" -print_final_stats=1 -dict="$root/fuzz/dict/$t.dict" \
      -artifact_prefix="$crashDir/" "$run/corpus" "$root/fuzz/corpus/$t" >/dev/null 2>&1) || true
    execs=$(cat "$run"/logs/fuzz-*.log 2>/dev/null | awk '/stat::number_of_executed_units:/ {n += $2} END {print n + 0}')
    # A worker that crashed prints no final stats: count its last status line instead.
    for log in "$run"/logs/fuzz-*.log; do
      [ -f "$log" ] || continue
      grep -q 'stat::number_of_executed_units' "$log" && continue
      last=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#' || true)
      execs=$((execs + ${last:-0}))
    done
    # crash-*, leak-*, timeout-* and oom-* files: each is an input that broke the target.
    crashes=$(ls "$crashDir" | wc -l)
    [ "$crashes" -gt 0 ] || rmdir "$crashDir"
    echo "fuzz: $t: $execs executions, $crashes crashes"
    if [ "$execs" -eq 0 ]; then
      failed=1
      echo "fuzz:   $t did not run; its log:" && tail -n 5 "$run"/logs/fuzz-0.log | sed 's/^/fuzz:   /'
    fi
    if [ "$crashes" -gt 0 ]; then
      failed=1
      ls "$crashDir"/* | sed 's/^/fuzz:   /'
      grep -hE 'ERROR: |runtime error|check failed' "$run"/logs/fuzz-*.log | sort | uniq -c | head -10 | sed 's/^/fuzz:   /'
    fi
  done
  exit $failed
}
main "$@"
