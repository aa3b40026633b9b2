#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the Windows build's tests under wine64 through CTest, whose emulator the
# toolchain file sets: first everything on Qt's offscreen platform with no
# display, then the tests labelled windows-platform once on the windows
# platform, on a private Xvfb with the window face beside them. Only that
# second run needs this script: a fresh wine session on the new display, and
# the face copied in for it alone. Last, what a user gets: the staged folder's
# command line in cmd.exe and its manifests, and the installer
# (tests/windows/).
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

# Managed=N spares the two seconds wine waits for a window manager when a
# window is destroyed.
set_up_wine() {
  export WINEPREFIX=$wine_prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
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
# wine keeps the user locale's settings, the decimal separator among them, in
# the prefix's registry, and rewrites them whenever a program starts under
# another locale; a test beside one of the other locale could read the wrong
# separator. So the tests run in groups of one locale, side by side within a
# group: the core's tests with those under C, then those under ru_RU.UTF-8,
# then alone the command-line test that takes both in turn. Each group starts
# after one program under its locale has rewritten the registry, so none of
# its tests starts while another is still writing.
offscreen() {
  local locale=$1
  shift
  DISPLAY= LC_ALL=$locale LANG=$locale "$wine" cmd /c exit >/dev/null 2>&1 || fail "wine did not start"
  DISPLAY= LC_ALL=C LANG=C ctest --test-dir "$build_dir" --output-on-failure "$@" ||
    fail "tests failed under wine on the offscreen platform (their output is above)"
}
offscreen C -LE 'windows-platform|locale-ru_RU|locale-mixed' -j "$jobs"
offscreen ru_RU.UTF-8 -L locale-ru_RU -j "$jobs"
offscreen C -L locale-mixed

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
end_wine_session
xvfb_stop

phase "the command line in cmd.exe, the manifests, the version resource and the installer under wine64"
# What the user unpacks or installs, each test in a fresh wine prefix of its
# own; the installer's starts an X display of its own too.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
folder=$out/stage/morvane-tabletki-$version-win64
setup=$out/morvane-tabletki-$version-setup.exe
[ -d "$folder" ] && [ -f "$setup" ] || fail "no $folder or $setup; scripts/windows.sh makes them"
package_failures=0
python3 "$root/tests/windows/manifest_test.py" "$folder" || package_failures=$((package_failures + 1))
python3 "$root/tests/windows/version_test.py" "$folder" || package_failures=$((package_failures + 1))
(unset WINEPREFIX WINEPATH DISPLAY; "$root/tests/windows/console_test.sh" "$folder") ||
  package_failures=$((package_failures + 1))
(unset WINEPREFIX WINEPATH DISPLAY; "$root/tests/windows/installer_test.sh" "$setup" "$folder") ||
  package_failures=$((package_failures + 1))
[ "$package_failures" -eq 0 ] || fail "$package_failures of the command-line, manifest, version and installer tests failed"
phase "all Windows tests passed"
