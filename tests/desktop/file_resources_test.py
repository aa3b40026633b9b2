#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The program's two Windows files as Explorer shows them: the console
program morvane-tabletki.com carries the window program's icon and a version
resource like its own, of the same version, with a description that says it
is the command-line form and its own file name.

Usage: file_resources_test.py morvane-tabletki.exe morvane-tabletki.com
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windows"))
import winfiles  # noqa: E402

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
    if com.resource_count(winfiles.RT_GROUP_ICON) == 0:
        failures.append("morvane-tabletki.com has no icon")
    elif com.resource(winfiles.RT_ICON, 1) != exe.resource(winfiles.RT_ICON, 1):
        failures.append("morvane-tabletki.com's icon is not the window program's")
    info = {}
    for name, pe in files.items():
        data = pe.resource(winfiles.RT_VERSION, 1)
        if data is None:
            failures.append(f"{name} has no version resource")
            continue
        read = winfiles.version_info(data)
        # The Russian table, which Windows shows first here; the English one says the same.
        info[name] = {"version": read["version"], **read["tables"].get("041904B0", {})}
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
