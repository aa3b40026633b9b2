#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Windows program under a window manager (openbox), as a user, a taskbar,
a pager or the window switcher drives it: minimized with WM_CHANGE_STATE or by
a click on openbox's minimize box, and restored with _NET_ACTIVE_WINDOW or by
Alt+Tab (openbox's own switcher), the windows that were shown come back at
their places (Windows' own frames, from window_list.exe), in their former
stacking. With none, one or both of the small windows shown, and with the
main window under or between them.

Usage: openbox_restore_test.py PROGRAM.exe WINDOW_LIST.exe [CASE], on a
display with openbox and with wine's environment set (wine_run.sh --display
--wm does it); CASE (a name that --cases prints) runs that case alone.
"""

import os
import subprocess
import sys
import time

from desktop_cases import chosen_cases

WINE = "/usr/lib/wine/wine64"
MAIN = "Morvane II: Расчёт таблеток"
ER = "Ошибка ввода данных"
ABOUT = "Шеф-повары кухни Morvane 2"
# The about button, from the main window's top left corner.
ABOUT_BUTTON = (461, 248)


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


class Session:
    def __init__(self, program, window_list):
        self.program = program
        self.window_list = window_list

    def listing(self):
        """The program's windows shown, top first: (title, frame)."""
        run = subprocess.run([WINE, windows_path(self.window_list)], capture_output=True, timeout=30,
                             check=True)
        shown = []
        for line in run.stdout.decode("utf-8").splitlines():
            fields = line.split("\t")
            if fields[0] == "window" and fields[1] in (MAIN, ER, ABOUT) and fields[2] != "minimized":
                shown.append((fields[1], fields[3]))
        return shown

    def titles(self):
        return [title for title, _ in self.listing()]

    def frame(self, title):
        return [int(n) for n in dict(self.listing())[title].split(",")]

    @staticmethod
    def x_window(title):
        """The X window of the program's window of that title, from the window
        manager's list; wine gives the title in UTF-8 only as _NET_WM_NAME."""
        def find():
            clients = xprop("-root", "_NET_CLIENT_LIST").partition("#")[2]
            for client in clients.replace(",", " ").split():
                if xprop("-id", client, "_NET_WM_NAME").partition(" = ")[2] == f'"{title}"':
                    return client
            return None
        if not wait_for(find, 30):
            raise AssertionError(f"no X window titled {title}")
        return find()


def wait_for(condition, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            if condition():
                return True
        except (subprocess.CalledProcessError, subprocess.TimeoutExpired, KeyError):
            pass
        time.sleep(0.3)
    return False


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True,
                          check=True).stdout.split()


def xprop(*args):
    # Under a UTF-8 locale, so that it writes the Cyrillic titles as they are.
    return subprocess.run(["xprop", *args], capture_output=True, check=True,
                          env=dict(os.environ, LC_ALL="C.UTF-8")).stdout.decode("utf-8").strip()


# What a user does before the minimize; each returns a failure or None.
def open_er(session):
    # The focus starts in the first field; an ore price of 0 is out of range.
    xdotool("key", "--delay", "100", "0", "Tab", "1", "Tab", "1", "Tab", "0", "Tab", "space")
    if not wait_for(lambda: session.titles()[0] == ER):
        return f"the input error window did not open on top: {session.listing()}"
    return None


def open_about(session):
    left, top = session.frame(MAIN)[:2]
    xdotool("mousemove", left + ABOUT_BUTTON[0], top + ABOUT_BUTTON[1], "click", "1")
    if not wait_for(lambda: session.titles()[0] == ABOUT):
        return f"the about window did not open on top: {session.listing()}"
    return None


def activate_er(session):
    xdotool("windowactivate", "--sync", session.x_window(ER))
    if not wait_for(lambda: session.titles()[0] == ER):
        return f"the input error window did not come on top: {session.listing()}"
    return None


# Each case: its name, the steps, and the stacking they leave, top first.
CASES = [
    ("main window alone", [], [MAIN]),
    ("input error window over the main window", [open_er], [ER, MAIN]),
    ("about window over the main window", [open_about], [ABOUT, MAIN]),
    ("both small windows over the main window", [open_er, open_about, activate_er], [ER, ABOUT, MAIN]),
    ("main window between the small windows", [open_er, open_about], [ABOUT, MAIN, ER]),
]


def restore_by_taskbar(main):
    xdotool("windowactivate", main)


def restore_by_alt_tab(_):
    # openbox's switcher switches when Alt is let go. Alt is let go before Tab:
    # while Tab is down the key's grab sends every key to openbox, however late
    # openbox gets to the press.
    xdotool("keydown", "alt", "keydown", "Tab", "keyup", "alt", "keyup", "Tab")


def minimize_by_message(main):
    xdotool("windowminimize", "--sync", main)


def minimize_by_box(main):
    # The middle of openbox's minimize box on the frame's title bar: with
    # Debian's default theme and title layout (the buttons minimize, maximize
    # and close at the right, 16 pixels apart).
    _, right, top, _ = map(int, xprop("-id", main, "_NET_FRAME_EXTENTS").partition(" = ")[2].split(", "))
    info = {}
    for line in subprocess.run(["xwininfo", "-id", main], capture_output=True, text=True,
                               check=True).stdout.splitlines():
        key, _, value = line.strip().partition(":")
        info[key] = value.strip()
    x = int(info["Absolute upper-left X"]) + int(info["Width"]) + right - 1 - 42
    y = int(info["Absolute upper-left Y"]) - top + top // 2
    xdotool("mousemove", x, y, "sleep", "0.1", "mousedown", "1", "sleep", "0.1", "mouseup", "1")


# How the main window is minimized, and how it is restored.
CYCLES = [
    ("WM_CHANGE_STATE", minimize_by_message, "_NET_ACTIVE_WINDOW", restore_by_taskbar),
    ("WM_CHANGE_STATE", minimize_by_message, "Alt+Tab", restore_by_alt_tab),
    ("its minimize box", minimize_by_box, "_NET_ACTIVE_WINDOW", restore_by_taskbar),
    ("its minimize box", minimize_by_box, "Alt+Tab", restore_by_alt_tab),
]


def run_case(session, steps, stacking):
    program = subprocess.Popen([WINE, windows_path(session.program), "--language", "ru"],
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        if not wait_for(lambda: session.titles() == [MAIN], 60):
            return "the main window never showed"
        main = session.x_window(MAIN)
        xdotool("windowactivate", "--sync", main)
        for step in steps:
            failure = step(session)
            if failure:
                return failure
        time.sleep(1)
        before = session.listing()
        if [title for title, _ in before] != stacking:
            return f"the steps left {before}, not {stacking}"
        for minimized_by, minimize, restored_by, restore in CYCLES:
            minimize(main)
            if not wait_for(lambda: session.listing() == []):
                return f"after the minimize by {minimized_by}, still shown: {session.listing()}"
            restore(main)
            # Under load, openbox's switcher now and then switches to nothing
            # when the main window it offers is the only one; a user presses
            # Alt+Tab again.
            if restore is restore_by_alt_tab and len(before) == 1 and not wait_for(session.listing, 5):
                restore(main)
            if not wait_for(lambda: session.listing() == before, 15):
                return (f"minimized by {minimized_by}, restored by {restored_by}: {session.listing()}, "
                        f"not {before}")
        return None
    finally:
        program.kill()
        subprocess.run(["/usr/lib/wine/wineserver", "-k"], check=False)
        subprocess.run(["/usr/lib/wine/wineserver", "-w"], check=False)


def main():
    cases = chosen_cases(CASES, __doc__.strip().split("\n\n")[-1])
    session = Session(sys.argv[1], sys.argv[2])
    failures = 0
    for name, steps, stacking in cases:
        try:
            failure = run_case(session, steps, stacking)
        except (AssertionError, subprocess.SubprocessError) as error:
            failure = str(error)
        print(f"not ok - {name}: {failure}" if failure else f"ok - {name}")
        failures += failure is not None
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
