#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times the program's start-up against a bare Qt window of the same size and a
# plain Qt window with as many widgets ("widgets"), each from exec to the first
# paint of its main window, under a private Xvfb, and prints side by side the
# medians (with min and max) of the time, the CPU time used by then and the
# resident memory then.
# Usage: bench/startup/startup.sh [-B BUILD_DIR] [--no-build] [RUNS]
#   -B BUILD_DIR  configured with -DCMAKE_BUILD_TYPE=Release (default
#                 build/release, as scripts/run.sh configures it)
#   --no-build    skip the cmake --build of the probes
#   RUNS          runs of each, in rounds of the three (default 30)
set -euo pipefail
usage="bench/startup/startup.sh [-B BUILD_DIR] [--no-build] [RUNS]"
. "$(dirname "$0")/../../scripts/common.sh"

build=$release_build
runs=30
rebuild=1
while [ $# -gt 0 ]; do
  case "$1" in
    -B)
      [ -n "${2:-}" ] || usage_error "-B needs a build directory"
      build=$2
      shift 2
      ;;
    --no-build) rebuild=0; shift ;;
    -h | --help) sed -n '3,12s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *[!0-9]* | '') usage_error "unknown argument $1" ;;
    *) runs=$1; shift ;;
  esac
done
[ "$runs" -ge 1 ] || usage_error "RUNS must be at least 1"

[ -f "$build/CMakeCache.txt" ] || fail "$build is not a configured build directory; configure it with
  scripts/run.sh, or cmake -S $root -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release"
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
[ "$type" = Release ] || echo "startup.sh: warning: $build is a '${type:-no type}' build, not Release" >&2
if [ "$rebuild" -eq 1 ]; then
  quietly "building the probes in $build (they need TABLETKI_BUILD_UI and TABLETKI_BUILD_BENCH on)" \
    cmake --build "$build" -j "$jobs" --target startup_probe_program startup_probe_bare startup_probe_widgets startup_launch
fi
bin="$build/bench/startup"
for f in startup_launch startup_probe_program startup_probe_bare startup_probe_widgets; do
  [ -x "$bin/$f" ] || fail "$bin/$f is not built"
done

# shellcheck source=../../scripts/lib/xvfb.sh
. "$root/scripts/lib/xvfb.sh"
xvfb_temp_dir
tmp=$xvfb_dir

xvfb_start "$tmp" || fail "no X display"
# No session bus runs here; an address that fails at once keeps libdbus from
# forking a search along PATH for dbus-launch on every start.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/no-session-bus"

run() {
  "$bin/startup_launch" "$bin/startup_probe_$1" 2>>"$tmp/$1.err" || {
    cat "$tmp/$1.err" >&2
    fail "the $1 probe failed"
  }
}

load=$(cut -d' ' -f1 /proc/loadavg)
# The first start of each reads its libraries and fonts from disk.
probes=(program bare widgets)
for who in "${probes[@]}"; do
  run "$who" >/dev/null
done
# A start is slowed by the one just before it, by up to several milliseconds,
# and measures a little differently by its place in the round, so in a fixed
# order one of the three would always pay for its place. The rounds go
# through every order of the three in turn: each holds each place equally
# often, and comes after each of the other two about as often.
orders=('program bare widgets' 'program widgets bare' 'bare program widgets'
  'bare widgets program' 'widgets program bare' 'widgets bare program')
for round in $(seq "$runs"); do
  for who in ${orders[$(((round - 1) % ${#orders[@]}))]}; do
    run "$who" >>"$tmp/$who.txt"
  done
done

# shellcheck source=report.sh
. "$root/bench/startup/report.sh"
# The fair floor is the window with as many widgets: it pays, as the program
# does, for the font database and the text of its widgets.
startup_report "$tmp" "start-up, exec to first paint of the main window" VmRSS VmHWM "$load" widgets "${probes[@]}"
