#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a desktop test (COMMAND...) with wine64 set up for it: in a wine prefix
# of the test's own (PREFIX, made on first use), with the Qt and mingw-w64
# runtime DLLs (DLL_DIR...) on wine's PATH, with --display on a private Xvfb
# too, and with --wm also under openbox there. The test owns the prefix's
# wineserver while it runs; it is ended before and after. Exits 77, which
# CTest counts as skipped, when wine64 (or, with --display, Xvfb or xdotool,
# with --wm openbox) is missing.
# Usage: wine_run.sh [--display [--wm]] PREFIX DLL_DIR... -- COMMAND...
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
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
[ $# -ge 3 ] || { echo "usage: wine_run.sh [--display] PREFIX DLL_DIR... -- COMMAND..." >&2; exit 2; }
prefix=$1
shift
path=
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  path+="Z:${1//\//\\};"
  shift
done
[ "${1:-}" = -- ] && [ $# -ge 2 ] || { echo "wine_run.sh: no command after --" >&2; exit 2; }
shift
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
tools=("$wine")
[ "$display" -eq 0 ] || tools+=(Xvfb xdotool)
[ "$wm" -eq 0 ] || tools+=(openbox)
for tool in "${tools[@]}"; do
  if ! command -v "$tool" >/dev/null; then
    echo "wine_run.sh: $tool is not installed (scripts/deps.sh --xvfb --windows); skipped"
    exit 77
  fi
done

export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINEPATH=$path
export WINEDLLOVERRIDES='mscoree,mshtml=,winemenubuilder.exe='

# shellcheck source=../../scripts/lib/xvfb.sh
. "$root/scripts/lib/xvfb.sh"
end_wine() {
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
}
xvfb_temp_dir end_wine
# A session of this prefix left from an earlier run keeps the display it had.
end_wine
if [ ! -f "$WINEPREFIX/.tabletki-ready" ]; then
  mkdir -p "$WINEPREFIX"
  DISPLAY= "$wine" wineboot --init </dev/null >/dev/null 2>&1 || true
  # The window face and the rest of what a Windows system has.
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  "$wineserver" -w || true
  touch "$WINEPREFIX/.tabletki-ready"
fi
if [ "$display" -eq 1 ]; then
  xvfb_start "$xvfb_dir"
  [ "$wm" -eq 0 ] || xvfb_start_wm "$xvfb_dir"
else
  unset DISPLAY
fi
status=0
"$@" || status=$?
exit "$status"
