# SPDX-License-Identifier: MIT
"""The version resource of the Windows program (resource type 16, id 1), read
as Windows reads it: a Russian and an English string table, each naming the
program by the main window's caption in its language, and both listed under
Translation.

Usage: python3 version_test.py FOLDER   (the unpacked zip's folder)
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import winfiles  # noqa: E402

EXPECTED = {"041904B0": "Morvane II: Расчёт таблеток", "040904B0": "Morvane II: Shot Calculator"}


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    data = winfiles.PeFile(open(os.path.join(argv[1], "morvane-tabletki.exe"), "rb").read()).resource(
        winfiles.RT_VERSION, 1)
    if data is None:
        print("FAIL   version resource: none (RT_VERSION 1)")
        return 1
    info = winfiles.version_info(data)
    found, translations = info["tables"], info["translations"]
    problems = []
    for block, name in EXPECTED.items():
        shown = found.get(block, {})
        for key in ("FileDescription", "ProductName"):
            if shown.get(key) != name:
                problems.append(f"{block} {key} is {shown.get(key)!r}, not {name!r}")
    if sorted(translations) != sorted([(0x0419, 1200), (0x0409, 1200)]):
        problems.append(f"Translation lists {translations}, not Russian and English in UTF-16")
    for line in problems:
        print(f"FAIL   version resource: {line}")
    if not problems:
        print("PASS   version resource: Russian and English")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
