#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs restore_test.py (a minimize and a restore of the Windows program in
# wine's desktop, with real X input) on a private Xvfb, in a wine prefix of its
# own beside the test: the desktop session owns the display and the prefix's
# wineserver while it runs. Exits 77, which CTest counts as skipped, when Xvfb,
# xdotool or wine64 is missing.
# Usage: restore_test.sh PROGRAM.exe WINDOW_LIST.exe PREFIX DLL_DIR...
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
[ $# -ge 3 ] || { echo "usage: restore_test.sh PROGRAM.exe WINDOW_LIST.exe PREFIX DLL_DIR..." >&2; exit 2; }
program=$1 window_list=$2 prefix=$3
shift 3
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
for tool in Xvfb xdotool "$wine"; do
  if ! command -v "$tool" >/dev/null; then
    echo "restore_test.sh: $tool is not installed (scripts/deps.sh --xvfb --windows); skipped"
    exit 77
  fi
done

export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml=,winemenubuilder.exe='
path=
for dir in "$@"; do path+="Z:${dir//\//\\};"; done
export WINEPATH=$path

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
xvfb_start "$xvfb_dir"
python3 "$root/tests/desktop/restore_test.py" "$program" "$window_list"
