#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The desktop entry's and the AppStream metainfo's names are the main window's caption in each language of
the catalogue: the Russian source text for [ru] and xml:lang="ru", the English translation for the
untranslated key.

Usage: names_test.py SOURCE_ROOT
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def caption(root, language):
    """The main window's caption in `language`, from the catalogue."""
    ui = ElementTree.parse(root / "ui" / "tabletki.ui").getroot()
    source = ui.find("widget/property[@name='windowTitle']/string").text
    for context in ElementTree.parse(root / "i18n" / f"tabletki_{language}.ts").getroot().iter("context"):
        if context.findtext("name") == "TForm1":
            for message in context.iter("message"):
                if message.findtext("source") == source:
                    return message.findtext("translation")
    raise SystemExit(f"tabletki_{language}.ts lacks the main window's caption")


def main(argv):
    root = pathlib.Path(argv[1])
    desktop = (root / "packaging" / "morvane-tabletki.desktop").read_text(encoding="utf-8")
    names = dict(re.findall(r"^Name(\[\w+\])?=(.*)$", desktop, re.M))
    metainfo = ElementTree.parse(root / "packaging" / "org.morvane_tabletki.MorvaneTabletki.metainfo.xml.in")
    appstream = {name.get(XML_LANG, ""): name.text for name in metainfo.getroot().findall("name")}
    expected = {"": caption(root, "en"), "ru": caption(root, "ru")}
    failures = []
    for language, text in expected.items():
        shown = names.get(f"[{language}]" if language else "")
        if shown != text:
            failures.append(f"the desktop entry's Name{f'[{language}]' if language else ''} is {shown!r}, not {text!r}")
        if appstream.get(language) != text:
            failures.append(f"the metainfo's name ({language or 'untranslated'}) is {appstream.get(language)!r}, not {text!r}")
    for line in failures:
        print(line, file=sys.stderr)
    if not failures:
        print("the desktop entry and the metainfo name the program as the main window does")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
