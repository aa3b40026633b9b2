#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the Windows build's tests under wine64 through CTest, whose emulator the
# toolchain file sets: first everything on Qt's offscreen platform with no
# display, then the tests labelled windows-platform once on the windows
# platform, on a private Xvfb with the window face beside them. Only that
# second run needs this script: a fresh wine session on the new display, and
# the face copied in for it alone.
# Usage: scripts/windows/test.sh   (scripts/windows.sh --test runs it)
set -euo pipefail
. "$(dirname "$0")/../common.sh"
. "$root/scripts/windows/lib.sh"
[ $# -eq 0 ] || fail "unknown argument $1"
check_ownership
qt_prefix=$(built_qt_prefix)
grep -q '^BUILD_TESTING:BOOL=ON' "$build_dir/CMakeCache.txt" ||
  fail "$build_dir has no tests; build it with scripts/windows.sh --test"
wineserver=$(dirname "$wine")/wineserver

# A prefix of our own, so the user's wine is left alone; Managed=N spares the
# two seconds wine waits for a window manager when a window is destroyed.
set_up_wine() {
  export WINEPREFIX=$cache/wine64-prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
  local d path=
  for d in "$qt_prefix/bin" "${mingw_runtime_dirs[@]}"; do path+="Z:${d//\//\\};"; done
  export WINEPATH=$path
  [ -f "$WINEPREFIX/.tabletki-ready" ] && return
  phase "wine prefix $WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  DISPLAY= "$wine" wineboot --init >/dev/null 2>&1 || true
  DISPLAY= "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 ||
    fail "wine did not take the Managed=N setting in $WINEPREFIX"
  # wineboot leaves C:\windows\Fonts empty without the 32-bit half of wine;
  # its fonts are what a Windows system has ("MS Sans Serif" among them).
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  "$wineserver" -w || true
  touch "$WINEPREFIX/.tabletki-ready"
}

# wine's desktop process keeps the display it started with.
end_wine_session() {
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
}

# The face beside the tests, as in the zip, for the windows platform only:
# offscreen under wine has no system fonts at all, so the sizes that fall back
# to the system's sans-serif would come from the face itself there.
face_copy=$build_dir/fonts
rm -rf "$face_copy"

set_up_wine
phase "tests under wine64, offscreen"
DISPLAY= ctest --test-dir "$build_dir" -LE windows-platform -j "$jobs" --output-on-failure ||
  fail "tests failed under wine on the offscreen platform (their output is above)"

phase "window tests under wine64, windows platform on Xvfb"
# shellcheck source=../lib/xvfb.sh
. "$root/scripts/lib/xvfb.sh"
end_wine_session
xvfb_temp_dir end_wine_session
xvfb_start "$xvfb_dir" || fail "no X display for the windows platform"
mkdir -p "$face_copy"
cp "$window_face" "$face_copy/"
# One at a time: they share the display and its keyboard focus.
ctest --test-dir "$build_dir" -L windows-platform --output-on-failure ||
  fail "window tests failed under wine on the windows platform (their output is above)"
rm -rf "$face_copy"
phase "all Windows tests passed"
