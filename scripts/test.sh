#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything and runs every test: the format check; a GCC build with
# warnings as errors and a Clang build under AddressSanitizer and
# UndefinedBehaviorSanitizer, each with all tests; the hardening and RUNPATH of
# the built binaries; the core cross-built for ARM64 and tested under qemu; the
# fuzzers for 30 s each; the install tree and the .deb with their validators;
# and the Windows build with its tests under wine64 (the first run builds Qt
# for Windows once, which takes a while; later runs use the cache). Needs no
# display: the window tests run on Qt's offscreen platform, and the legs that
# need X start a private Xvfb. Reads nothing from the terminal, and works in a
# tree without .git.
set -euo pipefail
. "$(dirname "$0")/common.sh"

# leg NAME COMMAND...: one phase of the test run. The command is run plainly,
# not in a condition, so that a failing step inside it still stops the run.
leg() {
  phase "$1"
  shift
  "$@"
}

format_check() {
  local sources
  if [ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null)" = "$root" ]; then
    mapfile -t sources < <(cd "$root" && git ls-files -co --exclude-standard -- '*.h' '*.cpp')
  else
    mapfile -t sources < <(cd "$root" && find . \( -path ./build -o -path './build*' -o -path ./out \
      -o -name '.*' ! -name . \) -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print | sort)
  fi
  [ ${#sources[@]} -gt 0 ] || fail "no C++ sources found under $root"
  (cd "$root" && clang-format --dry-run -Werror "${sources[@]}") || fail "clang-format: the files above need formatting"
}

# build DIR CMAKE_OPTIONS...: configures, builds and runs the tests of one build.
build_and_test() {
  local dir=$1 name=${1##*/}
  shift
  quietly "configuring $name" cmake -S "$root" -B "$dir" -G Ninja --log-level=WARNING "$@"
  quietly "building $name" cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" || fail "tests of $name failed (their output is above)"
}

# The program as a user gets it, from the other compiler, for the hardening check.
clang_release() {
  quietly "configuring clang-release" cmake -S "$root" -B "$root/build/clang-release" -G Ninja --log-level=WARNING \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTABLETKI_WERROR=ON -DBUILD_TESTING=OFF \
    -DTABLETKI_BUILD_BENCH=OFF
  quietly "building clang-release" cmake --build "$root/build/clang-release" -j "$jobs" --target morvane-tabletki
}

check_binaries() {
  "$root/scripts/check-binaries.sh" --self-test
  "$root/scripts/check-binaries.sh" "$root/build/gcc"
  "$root/scripts/check-binaries.sh" "$root/build/clang-release"
  "$root/scripts/check-binaries.sh" --runpath-only "$root/build/clang-sanitize"
}

leg "packages" "$root/scripts/deps.sh" --ui --test --package --xvfb --arm64 --fuzz --windows --web
check_ownership
leg "format" format_check
leg "GCC, warnings as errors" build_and_test "$root/build/gcc" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=g++ -DTABLETKI_WERROR=ON -DTABLETKI_BUILD_UI=ON
leg "Clang, sanitizers" build_and_test "$root/build/clang-sanitize" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DTABLETKI_WERROR=ON -DTABLETKI_SANITIZE=ON \
  -DTABLETKI_BUILD_BENCH=OFF -DTABLETKI_BUILD_UI=ON
leg "Clang, release build of the program" clang_release
leg "built binaries: hardening and RUNPATH" check_binaries
leg "ARM64: the core under qemu" "$root/scripts/test-arm64.sh"
leg "fuzzing, 30 s a target" "$root/scripts/fuzz.sh" 30
leg "install tree and .deb" "$root/scripts/package.sh"
leg "Windows build, tests under wine64" "$root/scripts/windows.sh" --test
leg "browser edition: the core under Node, the page in headless Chromium" "$root/scripts/web.sh" --test
leg "release built twice in two copies of the tree, compared" "$root/scripts/release.sh" --twice
phase "all tests passed"
