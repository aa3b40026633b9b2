#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Windows program under a window manager (openbox), as a taskbar or a
pager drives it: minimized with WM_CHANGE_STATE and restored with
_NET_ACTIVE_WINDOW, the windows that were shown come back at their places
(Windows' own frames, from window_list.exe), in their former stacking. Once
with the main window alone, once with the input error window over it.

Usage: openbox_restore_test.py PROGRAM.exe WINDOW_LIST.exe, on a display with
openbox and with wine's environment set (wine_run.sh --display --wm does it).
"""

import subprocess
import sys
import time

WINE = "/usr/lib/wine/wine64"
MAIN = "Morvane II: Расчёт таблеток"
ER = "Ошибка ввода данных"


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def listing(window_list):
    """The program's windows shown, top first: (title, frame)."""
    run = subprocess.run([WINE, windows_path(window_list)], capture_output=True, timeout=30, check=True)
    shown = []
    for line in run.stdout.decode("utf-8").splitlines():
        fields = line.split("\t")
        if fields[0] == "window" and fields[1] in (MAIN, ER) and fields[2] != "minimized":
            shown.append((fields[1], fields[3]))
    return shown


def wait_for(condition, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            if condition():
                return True
        except (subprocess.CalledProcessError, subprocess.TimeoutExpired):
            pass
        time.sleep(0.3)
    return False


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, check=True).stdout.split()


def run_case(program, window_list, with_er):
    session = subprocess.Popen([WINE, windows_path(program), "--language", "ru"], stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if not wait_for(lambda: [t for t, _ in listing(window_list)] == [MAIN], 60):
            return "the main window never showed"
        main = xdotool("search", "--sync", "--name", "^Morvane II")[0]
        xdotool("windowactivate", "--sync", main)
        if with_er:
            # The focus starts in the first field; an ore price of 0 is out of range.
            xdotool("key", "--delay", "100", "0", "Tab", "1", "Tab", "1", "Tab", "0", "Tab", "space")
            if not wait_for(lambda: [t for t, _ in listing(window_list)] == [ER, MAIN]):
                return f"the input error window did not open over the main window: {listing(window_list)}"
        time.sleep(1)
        before = listing(window_list)
        xdotool("windowminimize", "--sync", main)
        if not wait_for(lambda: listing(window_list) == []):
            return f"after the minimize, still shown: {listing(window_list)}"
        xdotool("windowactivate", main)
        if not wait_for(lambda: listing(window_list) == before, 15):
            return f"restored: {listing(window_list)}, not {before}"
        return None
    finally:
        session.kill()
        subprocess.run(["/usr/lib/wine/wineserver", "-k"], check=False)
        subprocess.run(["/usr/lib/wine/wineserver", "-w"], check=False)


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    failures = 0
    for name, with_er in (("main window alone", False), ("input error window over the main window", True)):
        failure = run_case(sys.argv[1], sys.argv[2], with_er)
        print(f"not ok - {name}: {failure}" if failure else f"ok - {name}")
        failures += failure is not None
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
