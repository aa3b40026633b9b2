#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the calculation core and its tests for ARM64 with Debian's cross
# compiler, statically, and runs every core test under qemu-aarch64. No
# windows and no benchmarks: Qt and Google Benchmark are not cross-built.
# Usage: scripts/test-arm64.sh
set -euo pipefail
usage="scripts/test-arm64.sh"
. "$(dirname "$0")/common.sh"
[ $# -eq 0 ] || usage_error "unknown argument $1"
"$root/scripts/deps.sh" --arm64
check_ownership
build="$root/build/arm64"
toolchain="$root/cmake/aarch64-linux-gnu.cmake"

phase "ARM64: core and tests"
quietly "configuring the core" cmake -S "$root" -B "$build/core" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTABLETKI_WERROR=ON -DTABLETKI_BUILD_UI=OFF -DTABLETKI_BUILD_BENCH=OFF
quietly "building the core" cmake --build "$build/core" -j "$jobs"

# Make sure the tests really are ARM64 programs, not host ones run natively.
readelf -h "$build/core/tests/calc/calc_tests" | grep -q 'Machine:.*AArch64' || {
  fail "calc_tests is not an AArch64 program"
}
ctest --test-dir "$build/core" --output-on-failure -j "$jobs" || fail "core tests failed under qemu (output above)"
