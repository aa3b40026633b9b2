#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program for 64-bit Windows on Debian 12 and packs it as
# build/windows/morvane-tabletki-<version>-win64.zip and, from the same folder,
# the installer build/windows/morvane-tabletki-<version>-setup.exe. Its parts,
# each a script of its own in scripts/windows/:
#   qt.sh     Qt for Windows, built once into
#             ${XDG_CACHE_HOME:-~/.cache}/morvane-tabletki/
#   build.sh  the program (and its tests) in build/windows/build
#   zip.sh    the zip, staged in build/windows/stage/
#   installer.sh  the installer, from the staged folder
#   test.sh   every test under wine64 through CTest, side by side: the core's,
#             the command line's and the windows' tests, and the staged
#             folder's command line in cmd.exe, its manifests and the installer
#
# Usage: scripts/windows.sh [--test] [--qt-only]
#   --test     also build the tests for Windows and run them under wine64
#              (the window tests offscreen, and once more on the windows
#              platform on private Xvfb displays)
#   --qt-only  stop once Qt for Windows is in the cache
# TABLETKI_JOBS sets the parallel jobs (default: all cores).
set -euo pipefail
usage="scripts/windows.sh [--test] [--qt-only]"
. "$(dirname "$0")/common.sh"

run_tests=0
qt_only=0
for arg in "$@"; do
  case "$arg" in
    --test) run_tests=1 ;;
    --qt-only) qt_only=1 ;;
    *) usage_error "unknown option $arg" ;;
  esac
done

deps=(--ui --windows)
[ "$run_tests" -eq 1 ] && deps+=(--xvfb)
"$root/scripts/deps.sh" "${deps[@]}"
check_ownership

parts=$root/scripts/windows
"$parts/qt.sh"
[ "$qt_only" -eq 1 ] && exit 0
if [ "$run_tests" -eq 0 ]; then
  "$parts/build.sh"
  "$parts/zip.sh"
  "$parts/installer.sh"
  exit 0
fi
# The zip and the installer need only the program, and the installer's
# compression keeps one core busy for half a minute: both are made while the
# tests build, and the tests run once all three are done.
"$parts/build.sh" --test --program
"$parts/zip.sh" && "$parts/installer.sh" &
packing=$!
status=0
"$parts/build.sh" --test || status=$?
wait "$packing" || fail "the zip or the installer failed (the reason is above)"
[ "$status" -eq 0 ] || exit "$status"
"$parts/test.sh"
