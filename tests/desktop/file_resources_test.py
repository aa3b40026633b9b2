#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The program's two Windows files as Explorer shows them: the console
program morvane-tabletki.com carries the window program's icon and a version
resource like its own, of the same version, with a description that says it
is the command-line form and its own file name.

Usage: file_resources_test.py morvane-tabletki.exe morvane-tabletki.com
"""

import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windows"))
import winfiles  # noqa: E402

RT_ICON = 3
RT_GROUP_ICON = 14
RT_VERSION = 16


def version_strings(data):
    """The StringFileInfo values and the fixed file version of a
    VS_VERSIONINFO resource."""
    values = {}

    def key_end(start):
        end = start
        while data[end:end + 2] != b"\0\0":
            end += 2
        return end

    def walk(start, parent):
        length, value_length, kind = struct.unpack_from("<HHH", data, start)
        end_key = key_end(start + 6)
        key = data[start + 6:end_key].decode("utf-16-le")
        value = (end_key + 2 + 3) & ~3
        child = value
        if parent == "string":
            text = data[value:value + 2 * value_length].decode("utf-16-le").rstrip("\0")
            values.setdefault(key, text)  # the first table, the Russian one
            child = value + 2 * value_length
        elif key == "VS_VERSION_INFO":
            major, minor = struct.unpack_from("<II", data, value + 8)
            values["version"] = f"{major >> 16}.{major & 0xFFFF}.{minor >> 16}.{minor & 0xFFFF}"
            child = value + value_length
        else:
            child = value + (2 * value_length if kind == 1 else value_length)
        child = (child + 3) & ~3
        inner = "string" if parent == "table" else "table" if key == "StringFileInfo" else ""
        while child < start + length:
            child_length = walk(child, inner)
            child = (child + child_length + 3) & ~3
        return length

    walk(0, "")
    return values


def group_icon_types(pe):
    """How many icon groups the file has."""
    if pe.resource_rva == 0:
        return 0
    base = pe.offset(pe.resource_rva)
    for name, target in pe._entries(base):
        if name == RT_GROUP_ICON and target & 0x80000000:
            return sum(1 for _ in pe._entries(base + (target & 0x7FFFFFFF)))
    return 0


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    files = {}
    for path in sys.argv[1:]:
        with open(path, "rb") as file:
            files[os.path.basename(path)] = winfiles.PeFile(file.read())
    exe, com = files["morvane-tabletki.exe"], files["morvane-tabletki.com"]
    failures = []
    if group_icon_types(com) == 0:
        failures.append("morvane-tabletki.com has no icon")
    elif com.resource(RT_ICON, 1) != exe.resource(RT_ICON, 1):
        failures.append("morvane-tabletki.com's icon is not the window program's")
    info = {}
    for name, pe in files.items():
        data = pe.resource(RT_VERSION, 1)
        if data is None:
            failures.append(f"{name} has no version resource")
            continue
        info[name] = version_strings(data)
        if info[name].get("OriginalFilename") != name:
            failures.append(f"{name} calls itself {info[name].get('OriginalFilename')!r}")
    if len(info) == 2:
        exe_info, com_info = info["morvane-tabletki.exe"], info["morvane-tabletki.com"]
        for key in ("version", "FileVersion", "ProductVersion", "ProductName", "CompanyName", "LegalCopyright"):
            if com_info.get(key) != exe_info.get(key) or not exe_info.get(key):
                failures.append(f"{key}: {com_info.get(key)!r} in the .com, {exe_info.get(key)!r} in the .exe")
        description = com_info.get("FileDescription", "")
        if not description.startswith(exe_info.get("FileDescription", "?")) or "командная строка" not in description:
            failures.append(f"the .com's description {description!r} does not name the command-line form "
                            f"of {exe_info.get('FileDescription')!r}")
    for failure in failures:
        print(f"not ok - {failure}")
    if not failures:
        print(f"ok - the .com: {info['morvane-tabletki.com']}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
