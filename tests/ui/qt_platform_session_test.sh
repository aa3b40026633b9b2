#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the probe (its path is the argument), which starts up as the program
# does and prints its Qt platform, in the sessions of a desktop: a private Xvfb
# and a headless weston side by side. Exits 77, which CTest counts as skipped,
# when either is missing, or Qt's Wayland platform is.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
probe=${1:?"usage: qt_platform_session_test.sh PROBE"}
for tool in Xvfb weston; do
  if ! command -v "$tool" >/dev/null; then
    echo "qt_platform_session_test.sh: $tool is not installed (scripts/deps.sh --xvfb); skipped"
    exit 77
  fi
done

# shellcheck source=../../scripts/lib/xvfb.sh
. "$root/scripts/lib/xvfb.sh"
xvfb_temp_dir
tmp=$xvfb_dir
xvfb_start "$tmp"
x_display=$DISPLAY
# The user's choice is what the rows give; Xvfb's helper sets one.
unset QT_QPA_PLATFORM

weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 >"$tmp/weston.log" 2>&1 &
xvfb_pids+=($!)
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/wayland-test" ] && break
  sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/wayland-test" ]; then
  cat "$tmp/weston.log" >&2
  echo "weston did not start" >&2
  exit 1
fi
if ! env -u DISPLAY WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland "$probe" >/dev/null 2>&1; then
  echo "qt_platform_session_test.sh: Qt's Wayland platform is missing (scripts/deps.sh --xvfb); skipped"
  exit 77
fi

failures=0
# name | environment | arguments | the platform Qt must run on
while IFS='|' read -r name environment arguments expected; do
  # shellcheck disable=SC2086 # the columns are word lists
  got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE $environment "$probe" $arguments 2>"$tmp/stderr") ||
    got="failed: $(tr '\n' ' ' <"$tmp/stderr")"
  if [ "$got" = "$expected" ]; then
    echo "PASS   $name: $got"
  else
    echo "FAIL   $name: got $got, want $expected"
    failures=$((failures + 1))
  fi
done <<ROWS
Wayland session beside XWayland|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-test DISPLAY=$x_display||xcb
Wayland display alone says Wayland|WAYLAND_DISPLAY=wayland-test DISPLAY=$x_display||xcb
X display gone, Wayland is the fallback|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-test DISPLAY=$tmp/no-x-server:0||wayland
Wayland without XWayland|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-test||wayland
user chose Wayland in the environment|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-test DISPLAY=$x_display QT_QPA_PLATFORM=wayland||wayland
user chose Wayland on the command line|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-test DISPLAY=$x_display|-platform wayland|wayland
X11 session|XDG_SESSION_TYPE=x11 DISPLAY=$x_display||xcb
ROWS
[ "$failures" -eq 0 ]
