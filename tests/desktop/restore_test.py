#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A minimize and a restore of the Windows program, as a user does them.

In wine's own desktop (with its taskbar) and with real X input: the windows
are opened, dragged and clicked by their title bars, the main window is
minimized by its minimize box, and restored by the taskbar button, by the
Restore of the window's system menu that the taskbar button's right button
opens, by the system command Restore sent as a taskbar sends it and by a switch
to it as Alt+Tab makes one. After each restore, Windows itself
(window_list.exe) must show the windows that were shown at their places, in
their former stacking, with the one that was active active again.

Usage: restore_test.py PROGRAM.exe WINDOW_LIST.exe [CASE], with DISPLAY and
wine's environment set (wine_run.sh --display does it); CASE (a name that
--cases prints) runs that case alone. Exits 1 if a case fails.
"""

import os
import subprocess
import sys
import time

from desktop_cases import chosen_cases

WINE = "/usr/lib/wine/wine64"
DESKTOP = "shell"  # the desktop name for which wine shows its taskbar
MAIN = "Morvane II: Расчёт таблеток"
ER = "Ошибка ввода данных"
ABOUT = "Шеф-повары кухни Morvane 2"
COMPARE = "Все типы таблеток"
NAMES = {MAIN: "main window", ER: "input error window", ABOUT: "about window", COMPARE: "comparison window"}
# Where the small windows are dragged: over the main window's left part, with
# their title bars above it, so they stay clickable.
ER_PLACE = (330, 250)
ABOUT_PLACE = (560, 200)
# The about button, from the main window's top left corner.
ABOUT_BUTTON = (461, 248)


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


class Desktop:
    def __init__(self, program, window_list):
        self.program = windows_path(program)
        self.window_list = windows_path(window_list)
        self.session = None

    def start(self):
        self.session = subprocess.Popen(
            [WINE, "explorer", f"/desktop={DESKTOP},1024x768", self.program, "--language", "ru"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait_for(lambda: self.state().get(MAIN, {}).get("state") == "active",
                      "the main window never became active", seconds=60)

    def stop(self):
        subprocess.run(["/usr/lib/wine/wineserver", "-k"], check=False)
        subprocess.run(["/usr/lib/wine/wineserver", "-w"], check=False)
        if self.session:
            self.session.wait(timeout=60)

    def listing(self, *extra):
        run = subprocess.run([WINE, self.window_list, DESKTOP, *extra], capture_output=True, timeout=20,
                             check=True)
        return run.stdout.decode("utf-8")

    def state(self):
        """The program's windows shown, by title: their state, frame, click
        points and place in the stacking (0 on top); the taskbar buttons under
        the key "buttons"."""
        windows, buttons = {}, {}
        for line in self.listing().splitlines():
            fields = line.split("\t")
            if fields[0] == "window" and fields[1] in NAMES:
                windows[fields[1]] = {"state": fields[2], "frame": fields[3], "caption": fields[4],
                                      "minimize": fields[5], "place": len(windows)}
            elif fields[0] == "button":
                buttons[fields[1]] = fields[2]
        windows["buttons"] = buttons
        return windows

    def menu(self):
        """The frame of the menu open, if one is: left, top, right, bottom."""
        for line in self.listing().splitlines():
            fields = line.split("\t")
            if fields[0] == "menu":
                return tuple(map(int, fields[1].split(",")))
        return None

    @staticmethod
    def wait_for(condition, failure, seconds=20):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            try:
                if condition():
                    return
            except (subprocess.CalledProcessError, subprocess.TimeoutExpired):
                pass  # the desktop is not there yet, or the program still busy starting
            time.sleep(0.3)
        raise AssertionError(failure)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def point(text):
    x, y = text.split(",")
    return int(x), int(y)


def click(at, button=1):
    xdotool("mousemove", *at)
    time.sleep(0.2)
    xdotool("click", button)
    time.sleep(0.8)


def drag(start, end):
    xdotool("mousemove", *start)
    time.sleep(0.2)
    xdotool("mousedown", 1)
    for step in range(1, 6):
        time.sleep(0.1)
        xdotool("mousemove", start[0] + (end[0] - start[0]) * step // 5,
                start[1] + (end[1] - start[1]) * step // 5)
    time.sleep(0.2)
    xdotool("mouseup", 1)
    time.sleep(0.8)


def title_point(window):
    """A free point of the title bar left of its middle, clear of the icon, as
    a window above may cover the middle."""
    left = int(window["frame"].split(",")[0])
    return left + 40, point(window["caption"])[1]


# What a user does before the minimize, step by step.
def open_er(desktop):
    # At start the focus is in the first field; the ore price 0 is out of range.
    xdotool("key", "0", "Tab", "1", "Tab", "1", "Tab", "0", "Tab", "space")
    desktop.wait_for(lambda: desktop.state().get(ER, {}).get("state") == "active",
                     "the input error window did not open")
    drag(point(desktop.state()[ER]["caption"]), ER_PLACE)


def open_about(desktop):
    frame = point(desktop.state()[MAIN]["frame"].rsplit(",", 2)[0])
    click((frame[0] + ABOUT_BUTTON[0], frame[1] + ABOUT_BUTTON[1]))
    desktop.wait_for(lambda: desktop.state().get(ABOUT, {}).get("state") == "active",
                     "the about window did not open")
    drag(point(desktop.state()[ABOUT]["caption"]), ABOUT_PLACE)


def open_compare(desktop):
    # Its shortcut, in the active main window; it opens beside the main window, or
    # over it where there is no room, and is dragged down over its lower part,
    # clear of its title bar and of the taskbar.
    xdotool("key", "ctrl+t")
    desktop.wait_for(lambda: desktop.state().get(COMPARE, {}).get("state") == "active",
                     "the comparison window did not open")
    caption = point(desktop.state()[COMPARE]["caption"])
    main_top = point(desktop.state()[MAIN]["frame"].rsplit(",", 2)[0])[1]
    drag(caption, (caption[0], main_top + 80))


def click_title(name):
    return lambda desktop: click(title_point(desktop.state()[name]))


# Each case: its name, the steps, and the stacking they leave, top first, the
# first one active.
CASES = [
    ("main window alone", [], [MAIN]),
    ("input error window alone", [open_er], [ER, MAIN]),
    ("about window alone", [open_about], [ABOUT, MAIN]),
    ("input error window over the about window", [open_er, open_about, click_title(ER)], [ER, ABOUT, MAIN]),
    ("main window between the small windows", [open_er, click_title(MAIN), open_about], [ABOUT, MAIN, ER]),
    ("main window on top", [open_er, open_about, click_title(MAIN)], [MAIN, ABOUT, ER]),
    ("comparison window over the main window over the about window",
     [open_about, click_title(MAIN), open_compare], [COMPARE, MAIN, ABOUT]),
]


def restore_by_taskbar(desktop):
    click(point(desktop.state()["buttons"][MAIN]))


def restore_by_system_menu(desktop):
    # Not Alt+Space: a minimize makes the next window active, the taskbar if
    # it was clicked last, and the keys go to it.
    click(point(desktop.state()["buttons"][MAIN]), button=3)
    desktop.wait_for(lambda: desktop.menu() is not None, "the taskbar button's right button opened no menu")
    left, top, right, _ = desktop.menu()
    # Restore is a system menu's first item, below the menu's border.
    click(((left + right) // 2, top + 10))


def restore_by_system_command(desktop):
    desktop.listing("restore", MAIN)


def restore_by_alt_tab(desktop):
    desktop.listing("switch", MAIN)


RESTORES = [
    ("the taskbar button", restore_by_taskbar),
    ("the system menu", restore_by_system_menu),
    ("the system command Restore", restore_by_system_command),
    ("Alt+Tab", restore_by_alt_tab),
]


def stacking_of(state):
    return sorted((w for w in state if w != "buttons"), key=lambda w: state[w]["place"])


def shown(state):
    """The stacking and what matters of each window: top first, its state
    (the active one marked) and its frame."""
    return [f"{NAMES[w]} {state[w]['state']} at {state[w]['frame']}" for w in stacking_of(state)]


def run_case(desktop, name, steps, stacking):
    desktop.start()
    try:
        for step in steps:
            step(desktop)
        before = desktop.state()
        if stacking_of(before) != stacking or before[stacking[0]]["state"] != "active":
            expected = [NAMES[w] for w in stacking]
            raise AssertionError(f"the steps left {shown(before)}, not {expected} with the first active")
        for restore_name, restore in RESTORES:
            click(point(desktop.state()[MAIN]["minimize"]))
            desktop.wait_for(lambda: set(desktop.state()) == {MAIN, "buttons"} and
                             desktop.state()[MAIN]["state"] in ("active", "minimized"),
                             f"after the minimize box, not only the minimized main window: "
                             f"{shown(desktop.state())}")
            restore(desktop)
            try:
                desktop.wait_for(lambda: shown(desktop.state()) == shown(before), "")
            except AssertionError:
                raise AssertionError(f"restored by {restore_name}: {shown(desktop.state())}, "
                                     f"not {shown(before)}") from None
            print(f"ok - {name}, restored by {restore_name}")
    finally:
        desktop.stop()


def main():
    cases = chosen_cases(CASES, __doc__.strip().split("\n\n")[-1])
    # wine turns the arguments into UTF-16 by the locale: the window titles
    # given to window_list.exe are Cyrillic.
    os.environ.update(LC_ALL="C.UTF-8", LANG="C.UTF-8")
    desktop = Desktop(sys.argv[1], sys.argv[2])
    failures = 0
    for name, steps, stacking in cases:
        try:
            run_case(desktop, name, steps, stacking)
        except (AssertionError, subprocess.SubprocessError) as failure:
            print(f"not ok - {name}: {failure}")
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
