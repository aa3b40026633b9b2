#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds the program for Windows in build/windows/build against
# the prefixes qt.sh found; with --test, the tests too, which learn where
# zip.sh stages the folder and installer.sh puts the installer. With
# --program, only what the zip ships: the program and its console launcher
# (scripts/windows.sh --test packs those while the tests build).
# Usage: scripts/windows/build.sh [--test] [--program]   (scripts/windows.sh runs it)
set -euo pipefail
usage="scripts/windows/build.sh [--test] [--program]"
. "$(dirname "$0")/../common.sh"
. "$root/scripts/windows/lib.sh"

testing=OFF
targets=()
for arg in "$@"; do
  case "$arg" in
    --test) testing=ON ;;
    --program) targets=(--target morvane-tabletki morvane-tabletki-console) ;;
    *) usage_error "unknown option $arg" ;;
  esac
done
check_ownership
[ -s "$prefixes_file" ] || fail "$prefixes_file is missing; scripts/windows/qt.sh writes it"
roots=$(paste -sd';' "$prefixes_file")

phase "morvane-tabletki for Windows"
export_source_date_epoch
forget_stale_resource_times "$build_dir"
forget_other_prefixes "$build_dir" "$roots"
# Test discovery runs the .exe under wine when CTest runs, rather than at
# build time.
quietly "configuring the Windows build" cmake -S "$root" -B "$build_dir" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_FIND_ROOT_PATH="$roots" -DCMAKE_PREFIX_PATH="$roots" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=Release -DTABLETKI_WERROR=ON -DTABLETKI_BUILD_BENCH=OFF \
  -DBUILD_TESTING="$testing" -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST \
  -DTABLETKI_WINDOWS_FOLDER="$package_folder" -DTABLETKI_WINDOWS_SETUP="$package_setup"
quietly "building for Windows" cmake --build "$build_dir" -j "$jobs" "${targets[@]}"
