#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets in fuzz/ with Clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs them side by side for SECONDS each
# (default 30), starting from the seed corpora in fuzz/corpus/. A failing
# input is left in build/fuzz/findings/, each target's output in build/fuzz/logs/.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
usage="scripts/fuzz.sh [SECONDS]"
. "$(dirname "$0")/common.sh"
[ $# -le 1 ] || usage_error "one argument at most"
seconds=${1:-30}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || usage_error "SECONDS must be a whole number of seconds, not '$seconds'"
"$root/scripts/deps.sh" --fuzz
check_ownership
build="$root/build/fuzz"
targets=(strtoint_fuzz format_fuzz batch_fuzz)

phase "fuzz: build"
quietly "configure" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -DTABLETKI_SANITIZE=ON \
  -DTABLETKI_WERROR=ON -DTABLETKI_BUILD_FUZZ=ON -DTABLETKI_HARDEN=OFF -DTABLETKI_BUILD_UI=OFF \
  -DTABLETKI_BUILD_BENCH=OFF -DBUILD_TESTING=OFF
quietly "build" cmake --build "$build" -j "$jobs" --target "${targets[@]}"

phase "fuzz: ${seconds} s per target"
mkdir -p "$build/findings" "$build/logs"
pids=()
for target in "${targets[@]}"; do
  # New inputs go to a working corpus under build/, so the repository keeps its small seed set.
  corpus="$build/corpus/${target%_fuzz}"
  mkdir -p "$corpus"
  UBSAN_OPTIONS=print_stacktrace=1 "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
    -max_len=4096 -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
    "$corpus" "$root/fuzz/corpus/${target%_fuzz}" >"$build/logs/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "$target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$target.log" |
      grep -o '[0-9]*$') runs, no failure"
  else
    failed=$((failed + 1))
    echo "$target: FAILED, log $build/logs/$target.log" >&2
    tail -n 40 "$build/logs/$target.log" >&2
  fi
done
[ "$failed" -eq 0 ] || fail "$failed fuzz target(s) found a failing input; it is in $build/findings/"
