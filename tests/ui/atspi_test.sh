#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program (its path is the argument) on a private Xvfb with openbox
# and an accessibility bus, and asks atspi_check.py what a screen reader
# learns of the main window, of the error display and of the comparison window. Exits 77, which CTest
# counts as skipped, when a tool it needs is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
program=${1:?"usage: atspi_test.sh PROGRAM"}
python=/usr/bin/python3
for tool in Xvfb openbox dbus-launch xdotool xprop "$python"; do
  command -v "$tool" >/dev/null || { echo "atspi_test.sh: $tool is missing (scripts/deps.sh --xvfb); skipped"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "atspi_test.sh: python3-pyatspi is missing (scripts/deps.sh --xvfb); skipped"; exit 77; }

# shellcheck source=../../scripts/lib/xvfb.sh
. "$root/scripts/lib/xvfb.sh"
xvfb_temp_dir
tmp=$xvfb_dir

xvfb_start "$tmp"
xvfb_start_wm "$tmp"
eval "$(dbus-launch --sh-syntax)"
# Not our child, but ended with the display all the same.
xvfb_track "$DBUS_SESSION_BUS_PID"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
# The texts it checks are the Russian ones, whatever the user's languages.
"$program" --language ru >"$tmp/program.log" 2>&1 &
xvfb_track $!

status=0
"$python" "$here/atspi_check.py" main || status=1
# Every edit is empty, so a calculation shows the error display; the
# calculate button lies at 128, 208 inside the 5-pixel margin.
window=$(xdotool search --sync --onlyvisible --name '^Morvane II' | head -n1)
xdotool mousemove --sync --window "$window" 181 225 click 1
"$python" "$here/atspi_check.py" alert || status=1
# The comparison after a calculation: the box answered, the four fields
# filled from Edit1 (centred at 325, 95 with the margin) by Tab, the
# calculate button pressed, and the window opened by its shortcut.
xdotool key --window "$window" Return
sleep 0.3
xdotool mousemove --sync --window "$window" 325 95 click 1
xdotool type --delay 20 '100'
xdotool key Tab type --delay 20 '3000'
xdotool key Tab type --delay 20 '300'
xdotool key Tab type --delay 20 '30'
xdotool mousemove --sync --window "$window" 181 225 click 1
xdotool key ctrl+t
"$python" "$here/atspi_check.py" compare || status=1
[ "$status" -eq 0 ] || cat "$tmp/program.log"
exit "$status"
