#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs bash's completion of the program on sample command lines, as bash
would call it when Tab is pressed, with the completion file the build made.

Usage: completion_test.py PATH-TO-COMPLETION-FILE PATH-TO-morvane-tabletki
"""
import re
import subprocess
import sys
import unittest

COMPLETION = ""
PROGRAM = ""

# A line as bash splits it for completion: "=" is a word of its own.
def words(line):
    parts = []
    for word in re.split(r"(?<!\\) ", line):
        pieces = re.split(r"(=)", word)
        parts += [piece for piece in pieces if piece != ""] or [""]
    return parts


def complete(line):
    """The candidates bash would offer for the last word of line (or of these words)."""
    script = ('source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); '
              'COMP_LINE="${COMP_WORDS[*]}"; _morvane_tabletki; printf "%s\\n" "${COMPREPLY[@]}"; '
              'complete -p morvane-tabletki >&2')
    result = subprocess.run(["bash", "--norc", "--noprofile", "-c", script, "bash", COMPLETION]
                            + (words(line) if isinstance(line, str) else line),
                            capture_output=True, text=True, timeout=30)
    assert result.returncode == 0 and "complete -F _morvane_tabletki morvane-tabletki" in result.stderr, result
    return [candidate for candidate in result.stdout.split("\n") if candidate]


def shot_types():
    """The item texts from the program's help, index order."""
    help_text = subprocess.run([PROGRAM, "--language", "en", "--help"], capture_output=True, text=True,
                               timeout=60).stdout
    listing = re.split(r"\n +Without it", help_text.split("in the window's list:\n")[1])[0]
    return [cell.split(" ", 1)[1] for cell in re.split(r"\s{2,}", listing.strip())]


class Completion(unittest.TestCase):
    def test_commands_and_the_options_that_stand_anywhere(self):
        self.assertEqual(complete("morvane-tabletki "), ["calc", "compare", "-h", "--help", "--version"])
        self.assertEqual(complete("morvane-tabletki c"), ["calc", "compare"])
        self.assertEqual(complete("morvane-tabletki comp"), ["compare"])
        self.assertEqual(complete("morvane-tabletki --"), ["--help", "--version"])

    def test_each_command_offers_its_own_options_once(self):
        cases = [
            ("morvane-tabletki calc 1 1 1 1 --", ["--type", "--blessed", "--separator", "--json", "--language",
                                                 "--help", "--version"]),
            ("morvane-tabletki compare 1 1 1 1 --", ["--separator", "--json", "--csv", "--spreadsheet",
                                                    "--language", "--help", "--version"]),
            ("morvane-tabletki calc --b", ["--blessed"]),
            # Given once, an option is not offered again, nor the others of its group.
            ("morvane-tabletki calc --blessed 1 --type 2 --", ["--separator", "--json", "--language", "--help",
                                                              "--version"]),
            ("morvane-tabletki compare --csv 1 1 1 1 --language en --", ["--separator", "--help", "--version"]),
            ("morvane-tabletki compare --separator=, --", ["--json", "--csv", "--spreadsheet", "--language",
                                                         "--help", "--version"]),
            # The languages the program has.
            ("morvane-tabletki calc 1 1 1 1 --language ", ["ru", "en"]),
            ("morvane-tabletki compare --language=r", ["ru"]),
            # A value is a number of the user's; after "--" everything is one.
            ("morvane-tabletki calc 1", []),
            ("morvane-tabletki calc -- --", []),
            ("morvane-tabletki calcx --", []),
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                self.assertEqual(complete(line), expected)

    def test_type_offers_every_index_and_item_text(self):
        types = shot_types()
        self.assertEqual(len(types), 10)
        quoted = [item.replace(" ", "\\ ") for item in types]
        self.assertEqual(complete("morvane-tabletki calc --type "), [str(i) for i in range(10)] + quoted)
        self.assertEqual(complete("morvane-tabletki calc 1 1 1 1 --type=sps"),
                         [q for q in quoted if q.startswith("SpS")])
        self.assertEqual(complete("morvane-tabletki calc --type SS\\ C"), ["SS\\ C-grade"])
        self.assertEqual(complete("morvane-tabletki calc --type 1"), ["1"])
        self.assertEqual(complete(["morvane-tabletki", "calc", "--type", "'ss s"]), [quoted[9]])
        # --separator takes any one character: nothing to offer.
        self.assertEqual(complete("morvane-tabletki calc --separator "), [])


if __name__ == "__main__":
    COMPLETION, PROGRAM = sys.argv[1:3]
    del sys.argv[1:]
    unittest.main(verbosity=2)
