#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the taskbar test (its path is the argument) on a private Xvfb with
# openbox. Exits 77, which CTest counts as skipped, when Xvfb is missing;
# without openbox the test skips itself.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
test=${1:?"usage: taskbar_test.sh TEST_BINARY"}
if ! command -v Xvfb >/dev/null; then
  echo "taskbar_test.sh: Xvfb is not installed (scripts/deps.sh --xvfb); skipped"
  exit 77
fi

# shellcheck source=../../scripts/lib/xvfb.sh
. "$root/scripts/lib/xvfb.sh"
xvfb_temp_dir
tmp=$xvfb_dir

xvfb_start "$tmp"
status=0
xvfb_start_wm "$tmp" || status=$?
case $status in
  0) ;;
  2) echo "taskbar_test.sh: openbox is not installed (scripts/deps.sh --xvfb)" ;;
  *) exit 1 ;;
esac
export DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/no-session-bus"
"$test"
