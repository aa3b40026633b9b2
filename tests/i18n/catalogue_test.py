#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks each language's catalogue against the texts the sources use: lupdate
merges the sources into a copy of every .ts file, and the copy must show no
text it lacks (new, so unfinished), none that nothing uses (vanished or
obsolete), and no translation marked unfinished or left empty.

Usage: catalogue_test.py LUPDATE SOURCES TS_FILES [-- LUPDATE_OPTION...]
(SOURCES and TS_FILES: lists separated by ';', as CMake writes them)
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def problems(ts_path):
    """What is wrong with one merged .ts file, one line each."""
    found = []
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else None
            where = f"{name}: {source!r}"
            if kind in ("vanished", "obsolete"):
                found.append(f"{where} is a text nothing uses")
            elif kind == "unfinished":
                found.append(f"{where} is missing or marked unfinished")
            elif translation is None or not "".join(translation.itertext()):
                found.append(f"{where} has an empty translation")
    return found


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, sources, ts_files = argv[1], argv[2].split(";"), argv[3].split(";")
    options = argv[5:] if len(argv) > 4 and argv[4] == "--" else []
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for ts_file in ts_files:
            copy = pathlib.Path(folder) / pathlib.Path(ts_file).name
            shutil.copyfile(ts_file, copy)
            # Keeping what vanished, so that it shows.
            kept = [option for option in options if option != "-no-obsolete"]
            subprocess.run([lupdate, "-silent", *kept, *sources, "-ts", str(copy)], check=True)
            failures += [f"{pathlib.Path(ts_file).name}: {line}" for line in problems(copy)]
    for line in failures:
        print(line, file=sys.stderr)
    if not failures:
        print(f"{len(ts_files)} catalogues, every text translated and used")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
