#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times the Windows program's start-up against plain Qt windows built by the
# same Qt for Windows (an empty one, one with as many widgets, and that one on
# the FreeType font engine the program uses), under wine64 on a private Xvfb:
# each from CreateProcess to the first paint of its main window, all run from a
# copy of the zip's folder (its DLLs, platform plugin and face). Prints the
# medians (with min and max) of the time and the working set, and their ratios.
# Usage: bench/startup/windows.sh [--no-build] [RUNS]
#   --no-build  skip the build of the probes (in build/windows-bench)
#   RUNS        runs of each, in rounds of the four (default 30)
# Needs the Windows build first: scripts/windows.sh.
set -euo pipefail
usage="bench/startup/windows.sh [--no-build] [RUNS]"
. "$(dirname "$0")/../../scripts/common.sh"

runs=30
rebuild=1
while [ $# -gt 0 ]; do
  case "$1" in
    --no-build) rebuild=0; shift ;;
    -h | --help) sed -n '3,12s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *[!0-9]* | '') usage_error "unknown argument $1" ;;
    *) runs=$1; shift ;;
  esac
done
[ "$runs" -ge 1 ] || usage_error "RUNS must be at least 1"

windows=$root/build/windows
bench=$root/build/windows-bench
# shellcheck source=../../scripts/lib/wine.sh
. "$root/scripts/lib/wine.sh"
wine_fixed_layout "${script_args[@]}"
# A prefix of the benchmark's own, so no other wine user's session is ended
# here; made as the Windows tests' prefixes are.
wine_use "$bench/wine-prefix"
cache_file=$windows/build/CMakeCache.txt
[ -f "$cache_file" ] || fail "$windows/build is not built; run scripts/windows.sh first"
folder=$(find "$windows/stage" -mindepth 1 -maxdepth 1 -type d -name 'morvane-tabletki-*-win64' -print -quit 2>/dev/null)
[ -n "$folder" ] || fail "no unpacked zip folder under $windows/stage; run scripts/windows.sh first"

# The probes are built as the program was: the same toolchain, Qt and type.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$cache_file"; }
if [ "$rebuild" -eq 1 ]; then
  phase "the probes for Windows, in $bench"
  forget_other_prefixes "$bench" "$(cached CMAKE_PREFIX_PATH)"
  quietly "configure" cmake -S "$root" -B "$bench" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$(cached CMAKE_TOOLCHAIN_FILE)" -DCMAKE_FIND_ROOT_PATH="$(cached CMAKE_FIND_ROOT_PATH)" \
    -DCMAKE_PREFIX_PATH="$(cached CMAKE_PREFIX_PATH)" -DQT_HOST_PATH="$(cached QT_HOST_PATH)" \
    -DQT_HOST_PATH_CMAKE_DIR="$(cached QT_HOST_PATH_CMAKE_DIR)" -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)" \
    -DBUILD_TESTING=OFF -DTABLETKI_BUILD_BENCH=ON -DTABLETKI_WERROR=ON
  quietly "build" cmake --build "$bench" -j "$jobs" \
    --target startup_probe_program startup_probe_bare startup_probe_widgets startup_launch
fi
# The floors: an empty Qt window of the main window's size, a plain one with
# as many widgets ("widgets"), and that one on Qt's FreeType font engine
# ("widgets-freetype"), which the program runs on as Qt's default engine cannot
# load the face's file.
probes=(program bare widgets widgets-freetype)
executables=(startup_launch startup_probe_program startup_probe_bare startup_probe_widgets)
for p in "${executables[@]}"; do
  [ -f "$bench/$p.exe" ] || fail "$bench/$p.exe is not built"
done

xvfb_tmp=$(mktemp -d)
stop() {
  wine_end
  xvfb_stop
  rm -rf "$xvfb_tmp"
}
# shellcheck source=../../scripts/lib/xvfb.sh
. "$root/scripts/lib/xvfb.sh"
trap stop EXIT

# The probes beside the program's own DLLs, stripped as the zip's files are.
app=$xvfb_tmp/app
cp -r "$folder" "$app"
for p in "${executables[@]}"; do
  x86_64-w64-mingw32-strip --strip-unneeded -o "$app/$p.exe" "$bench/$p.exe"
done

[ -f "$WINEPREFIX/.tabletki-ready" ] || phase "wine prefix $WINEPREFIX"
wine_make_prefix || fail "no wine prefix"

xvfb_start "$xvfb_tmp" || fail "no X display"
# One wine session for every run: the server and the desktop process stay up,
# as on a Windows machine where the system is running already.
wine_end
wine_start_session || fail "wine did not start"

run() {
  local probe=$1 options=()
  [ "$1" = widgets-freetype ] && probe=widgets options=(-platform windows:fontengine=freetype)
  timeout 60 "$wine" "$app/startup_launch.exe" "$(wine_path "$app/startup_probe_$probe.exe")" "${options[@]}" \
    2>>"$xvfb_tmp/$1.err" |
    tr -d '\r' || {
    cat "$xvfb_tmp/$1.err" >&2
    fail "the $1 probe failed"
  }
}

load=$(cut -d' ' -f1 /proc/loadavg)
# The first starts read the DLLs and fonts from disk and start wine's services.
phase "$runs runs each"
for _ in 1 2; do
  for who in "${probes[@]}"; do
    run "$who" >/dev/null
  done
done
# Each round starts one further along the list, so each probe holds each place
# in a round equally often.
for round in $(seq "$runs"); do
  first=$(((round - 1) % ${#probes[@]}))
  for who in "${probes[@]:first}" "${probes[@]:0:first}"; do
    run "$who" >>"$xvfb_tmp/$who.txt"
  done
done

# shellcheck source=report.sh
. "$root/bench/startup/report.sh"
# The fair floor, as on Linux, is the window with as many widgets drawn by the
# font engine the program draws with: here Qt's FreeType engine, which Linux
# uses anyway. The floor on the default engine is reported beside it.
startup_report "$xvfb_tmp" "start-up under wine64, CreateProcess to first paint of the main window" \
  'working set' peak "$load" widgets-freetype "${probes[@]}"
