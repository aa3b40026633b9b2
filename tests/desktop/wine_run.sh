#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a desktop test (COMMAND...) with wine64 set up for it: in a wine prefix
# of the test's own (PREFIX, made on first use by scripts/lib/wine.sh, with
# wine's own window management so that a window manager moves the windows),
# with the Qt and mingw-w64 runtime DLLs (DLL_DIR...) on wine's PATH, with
# --display on a private Xvfb too, and with --wm also under openbox there. The
# test owns the prefix's wineserver while it runs; it is ended before and
# after. Exits 77, which CTest counts as skipped, when wine64 (or, with
# --display, Xvfb or xdotool, with --wm openbox) is missing.
# Usage: wine_run.sh [--display [--wm]] PREFIX DLL_DIR... -- COMMAND...
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../scripts/lib/wine.sh
. "$root/scripts/lib/wine.sh"
wine_fixed_layout "$@"

usage() {
  echo "usage: wine_run.sh [--display [--wm]] PREFIX DLL_DIR... -- COMMAND..." >&2
  exit 2
}
display=0
wm=0
if [ "${1:-}" = --display ]; then
  display=1
  shift
fi
if [ "${1:-}" = --wm ]; then
  wm=1
  shift
fi
[ $# -ge 3 ] || usage
prefix=$1
shift
dll_dirs=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  dll_dirs+=("$1")
  shift
done
[ "${1:-}" = -- ] && [ $# -ge 2 ] || usage
shift
tools=("$wine")
[ "$display" -eq 0 ] || tools+=(Xvfb xdotool)
[ "$wm" -eq 0 ] || tools+=(openbox)
for tool in "${tools[@]}"; do
  if ! command -v "$tool" >/dev/null; then
    echo "wine_run.sh: $tool is not installed (scripts/deps.sh --xvfb --windows); skipped"
    exit 77
  fi
done

wine_use "$prefix" "${dll_dirs[@]}"
# shellcheck source=../../scripts/lib/xvfb.sh
. "$root/scripts/lib/xvfb.sh"
xvfb_temp_dir wine_end
# A session of this prefix left from an earlier run keeps the display it had.
wine_end
# Copies of one template, so that each test has a prefix, and so a
# wineserver, of its own at little cost, and the tests run side by side.
wine_make_prefix --managed --from "$(dirname "$prefix")/desktop-template"
if [ "$display" -eq 1 ]; then
  xvfb_start "$xvfb_dir"
  [ "$wm" -eq 0 ] || xvfb_start_wm "$xvfb_dir"
else
  unset DISPLAY
fi
status=0
"$@" || status=$?
exit "$status"
