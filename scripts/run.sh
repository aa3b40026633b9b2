#!/usr/bin/env bash
# Builds the program (Release) and starts it. On Debian 12 as root it installs
# what it needs with apt-get; otherwise it prints the apt-get line to run.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" --ui
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DTABLETKI_BUILD_BENCH=OFF
cmake --build "$root/build/release" --target morvane-tabletki -j "$(nproc)"
exec "$root/build/release/ui/morvane-tabletki"
