#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every test of the Windows build under wine64 through CTest, side by
# side: the core's, the command line's and the windows' tests (on Qt's
# offscreen platform in a wine prefix per locale, and those labelled
# windows-platform on private Xvfb displays, three at a time;
# tests/windows/emulator.sh is CTest's emulator), and what a user gets: the staged folder's command line
# in cmd.exe, its manifests and the installer (tests/windows/). Then it ends
# the wine sessions the tests left running.
# Usage: scripts/windows/test.sh [CTEST_OPTION...]   (scripts/windows.sh --test
# runs it without options; -R installer, -L windows-package and the like pick
# tests, as they do for ctest)
set -euo pipefail
. "$(dirname "$0")/../common.sh"
. "$root/scripts/windows/lib.sh"
# shellcheck source=../lib/wine.sh
. "$root/scripts/lib/wine.sh"
check_ownership
grep -q '^BUILD_TESTING:BOOL=ON' "$build_dir/CMakeCache.txt" 2>/dev/null ||
  fail "$build_dir has no tests; build it with scripts/windows.sh --test"

# The sessions of the per-locale prefixes stay up between tests; none outlives
# the run.
end_sessions() {
  local prefix
  for prefix in "$build_dir"/wine/*/; do
    [ -f "$prefix/.tabletki-ready" ] || continue
    (WINEPREFIX=${prefix%/} wine_end)
  done
}
trap end_sessions EXIT

phase "tests under wine64"
# The tests' locales have their sessions running before the first test, so
# no test starts one (the emulator would, on its own).
starts=()
for locale in C ru_RU.UTF-8; do
  LC_ALL=$locale LANG=$locale "$root/tests/windows/emulator.sh" "$build_dir/wine" cmd /c exit &
  starts+=($!)
done
for start in "${starts[@]}"; do wait "$start" || fail "wine did not start (the reason is above)"; done
LC_ALL=C LANG=C ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" "$@" ||
  fail "tests failed under wine (their output is above)"
phase "all Windows tests passed"
