# SPDX-License-Identifier: MIT
"""The version resource of the Windows program (resource type 16, id 1), read
as Windows reads it: a Russian and an English string table, each naming the
program by the main window's caption in its language, and both listed under
Translation.

Usage: python3 version_test.py FOLDER   (the unpacked zip's folder)
"""

import os
import struct
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import winfiles  # noqa: E402

EXPECTED = {"041904B0": "Morvane II: Расчёт таблеток", "040904B0": "Morvane II: Shot Calculator"}


def nodes(data, offset, end):
    """The children of a version node: (key, value bytes, children offset, children end) each."""
    while offset + 6 <= end:
        length, value_length, kind = struct.unpack_from("<HHH", data, offset)
        if length == 0:
            break
        key_end = offset + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[offset + 6:key_end].decode("utf-16-le")
        value = (key_end + 2 + 3) & ~3
        size = value_length * 2 if kind == 1 else value_length
        children = (value + size + 3) & ~3
        yield key, data[value:value + size], children, offset + length
        offset = (offset + length + 3) & ~3


def tables(data):
    """Each string table by its language key, as {name: text}, and the Translation pairs."""
    (_, root_children, root_end), = [(k, c, e) for k, _, c, e in nodes(data, 0, len(data))]
    found, translations = {}, []
    for key, _, children, end in nodes(data, root_children, root_end):
        for inner, value, grand_children, inner_end in nodes(data, children, end):
            if key == "StringFileInfo":
                found[inner] = {name: text.decode("utf-16-le").rstrip("\0")
                                for name, text, _, _ in nodes(data, grand_children, inner_end)}
            elif key == "VarFileInfo" and inner == "Translation":
                translations = [struct.unpack_from("<HH", value, i) for i in range(0, len(value), 4)]
    return found, translations


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    data = winfiles.PeFile(open(os.path.join(argv[1], "morvane-tabletki.exe"), "rb").read()).resource(16, 1)
    if data is None:
        print("FAIL   version resource: none (RT_VERSION 1)")
        return 1
    found, translations = tables(data)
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
