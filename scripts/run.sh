#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program (Release) and starts it. On Debian 12 as root it installs
# what running needs with apt-get; otherwise it prints the command to run first.
# Root in a tree that belongs to someone else only installs the packages.
set -euo pipefail
. "$(dirname "$0")/common.sh"

build=$release_build
phase "packages"
"$root/scripts/deps.sh" --ui
check_ownership
phase "configure"
# The benchmarks stay configured, so bench/startup/startup.sh can build its
# probes here; only the program is built now.
quietly "configure" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DTABLETKI_BUILD_BENCH=ON
phase "build"
quietly "build" cmake --build "$build" --target morvane-tabletki -j "$jobs"
phase "start $build/app/morvane-tabletki"
exec "$build/app/morvane-tabletki" "$@"
