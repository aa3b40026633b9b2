# SPDX-License-Identifier: MIT
"""The application manifests of the Windows program and its console launcher,
read from the built files as Windows reads them (resource type 24, id 1):
well-formed XML, no elevation, Windows 10 and 11 named, and for the window
program a DPI awareness the two Windows generations read alike.

Usage: python3 manifest_test.py FOLDER   (the unpacked zip's folder)
"""

import os
import sys
import xml.etree.ElementTree as ET

# No __pycache__ in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import winfiles  # noqa: E402

ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPAT = "{urn:schemas-microsoft-com:compatibility.v1}"
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"


def problems(path, window_program):
    data = winfiles.PeFile(open(path, "rb").read()).resource(24, 1)
    if data is None:
        return ["no manifest (RT_MANIFEST 1)"]
    try:
        root = ET.fromstring(data)
    except ET.ParseError as error:
        return [f"the manifest is not well-formed XML: {error}"]
    found = []
    if root.tag != ASM_V1 + "assembly" or root.get("manifestVersion") != "1.0":
        found.append(f"the root is {root.tag}, not an asm.v1 assembly of version 1.0")
    levels = [e.get("level") for e in root.iter(ASM_V3 + "requestedExecutionLevel")]
    if levels != ["asInvoker"]:
        found.append(f"execution levels {levels}, not asInvoker alone")
    systems = [e.get("Id", "").lower() for e in root.iter(COMPAT + "supportedOS")]
    if WINDOWS_10 not in systems:
        found.append(f"Windows 10 and 11 are not among the supported systems {systems}")
    if window_program:
        # Windows 10 1607 and later read dpiAwareness, older ones dpiAware;
        # both must say "the system's DPI" (see res/morvane-tabletki.manifest).
        aware = [(e.text or "").strip().lower() for e in root.iter(SETTINGS_2005 + "dpiAware")]
        awareness = [(e.text or "").strip().lower() for e in root.iter(SETTINGS_2016 + "dpiAwareness")]
        if aware != ["true"] or awareness != ["system"]:
            found.append(f"dpiAware {aware} and dpiAwareness {awareness}, not system awareness in both")
    return found


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    failures = 0
    for name, window_program in (("morvane-tabletki.exe", True), ("morvane-tabletki.com", False)):
        found = problems(os.path.join(argv[1], name), window_program)
        if found:
            failures += 1
            print(f"FAIL   manifest of {name}")
            for line in found:
                print(f"         {line}")
        else:
            print(f"PASS   manifest of {name}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
