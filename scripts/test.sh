#!/usr/bin/env bash
# Builds everything and runs every test: a GCC build with warnings as errors,
# a Clang build under AddressSanitizer and UndefinedBehaviorSanitizer, and a
# check that the sources are formatted. Needs no display: the window tests run
# on Qt's offscreen platform.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" --ui --test
jobs=$(nproc)

echo "== format"
mapfile -t sources < <(cd "$root" && git ls-files -co --exclude-standard -- '*.h' '*.cpp')
(cd "$root" && clang-format --dry-run -Werror "${sources[@]}")

echo "== GCC, warnings as errors"
cmake -S "$root" -B "$root/build/gcc" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=g++ -DTABLETKI_WERROR=ON -DTABLETKI_BUILD_UI=ON
cmake --build "$root/build/gcc" -j "$jobs"
ctest --test-dir "$root/build/gcc" --output-on-failure -j "$jobs"

echo "== Clang, sanitizers"
cmake -S "$root" -B "$root/build/clang-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DTABLETKI_WERROR=ON -DTABLETKI_SANITIZE=ON \
  -DTABLETKI_BUILD_BENCH=OFF -DTABLETKI_BUILD_UI=ON
cmake --build "$root/build/clang-sanitize" -j "$jobs"
ctest --test-dir "$root/build/clang-sanitize" --output-on-failure -j "$jobs"

echo "== Windows build, tests under wine64"; "$root/scripts/windows.sh" --test

echo "== all tests passed"
