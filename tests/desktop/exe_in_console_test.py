#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The command line typed in a console, in cmd.exe under wine on a terminal
(a pseudo-terminal, which wine's console shows the text on): as
morvane-tabletki.exe, the window program, its lines are readable, not
replacement characters, and one last line says to type the name without .exe
so that the shell waits; as morvane-tabletki.com (the bare name) the same
lines come without it.

Usage: exe_in_console_test.py FOLDER (with morvane-tabletki.exe and .com), with
wine's environment set (wine_run.sh does it).
"""

import os
import pty
import re
import select
import sys
import time

WINE = "/usr/lib/wine/wine64"
ARGUMENTS = ["--language", "ru", "calc", "100", "200", "1000", "10", "--type", "SpS D-grade"]
LINES = [
    "Себестоимость одной таблетки, аден: 5",
    "Ресурсов надо, руды: 30",
    "Ресурсов надо, кристаллов: 10",
    "Стоимость всех таблеток, аден: 5000",
    "Навар, аден: 5000",
    "Диагноз: Иди банчить",
]
HINT = "Наберите morvane-tabletki без .exe, и оболочка дождётся её кода возврата."
# What wine's console writes to the terminal besides the text: cursor moves,
# and the line it clears and redraws.
ESCAPES = re.compile(r"\x1b\[[?0-9;]*[A-Za-z]")


def in_console(program):
    """The lines that cmd /c PROGRAM ARGUMENTS shows on a terminal, and its
    exit status."""
    child, terminal = pty.fork()
    if child == 0:
        os.environ.update(LANG="C.UTF-8", LC_ALL="C.UTF-8")
        os.execv(WINE, [WINE, "cmd", "/c", program, *ARGUMENTS])
    output = b""
    deadline = time.monotonic() + 120
    status = None
    while time.monotonic() < deadline:
        ready, _, _ = select.select([terminal], [], [], 0.5)
        if ready:
            try:
                data = os.read(terminal, 4096)
            except OSError:
                data = b""
            if data:
                output += data
                continue
        done, code = os.waitpid(child, os.WNOHANG)
        if done:
            status = os.waitstatus_to_exitcode(code)
            break
    else:
        os.kill(child, 9)
    text = ESCAPES.sub("", output.decode("utf-8", "replace")).replace("\r", "")
    return [line for line in text.split("\n") if line.strip()], status


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    folder = sys.argv[1]
    failures = 0
    for name, expected in (("morvane-tabletki.exe", LINES + [HINT]), ("morvane-tabletki.com", LINES)):
        program = "Z:" + os.path.join(folder, name).replace("/", "\\")
        lines, status = in_console(program)
        if lines != expected or status != 0:
            print(f"not ok - {name} in a console: status {status}, lines")
            for line in lines:
                print(f"#   {line!r}")
            failures += 1
        else:
            print(f"ok - {name} in a console")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
