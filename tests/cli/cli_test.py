#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the program's command line as a user would, with no display at all,
under a full stop and under a comma as the regional decimal separator.

Usage: cli_test.py [EMULATOR...] PATH-TO-morvane-tabletki
(for the Windows build: cli_test.py wine64 morvane-tabletki.exe)
"""
import csv
import io
import json
import os
import pathlib
import re
import subprocess
import sys
import unittest

PROGRAM = []  # the command that starts the program

# The texts the program shares with its windows, read from the core's own
# tables rather than copied here, so the command line is checked against them.
CALC = pathlib.Path(__file__).resolve().parents[2] / "calc"
TEXTS_H = (CALC / "texts.h").read_text(encoding="utf-8")
SHOTS_H = (CALC / "shots.h").read_text(encoding="utf-8")


def shared_text(name):
    return re.search(rf"\b{name} = \"([^\"]*)\"", TEXTS_H).group(1)


def shared_list(source, name):
    return re.findall(r'"([^"]*)"', re.search(rf"\b{name} = \{{(.*?)\}};", source, re.S).group(1))


# (name, caption, heading) of each result number, in the window's order.
RESULT_LINES = re.findall(r'\{"(\w+)",\s*"([^"]+)",\s*"([^"]+)",\s*&TCalcResult::\1\}', TEXTS_H)
assert len(RESULT_LINES) >= 5, "the result lines of calc/texts.h were not found"
CAPTIONS = [caption for _, caption, _ in RESULT_LINES] + [shared_text("VerdictCaption")]
NUMBER_NAMES = [name for name, _, _ in RESULT_LINES]
TYPES = shared_list(SHOTS_H, "ShotItemTexts")
ILL = shared_list(TEXTS_H, "VerdictTexts")[0]
RANGE_LINE = shared_text("RangeErrorFirstLine") + "\n"

# Locale name -> the regional decimal separator the window would use there.
# UTF-8 locales, as a user's terminal has: wine reads the arguments by them.
LOCALES = {"C.UTF-8": ".", "ru_RU.UTF-8": ","}


def run(args, locale="C.UTF-8"):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")
           and not k.startswith("LC_")}
    env["LC_ALL"] = locale
    env["LANG"] = locale
    result = subprocess.run(PROGRAM + args, env=env, capture_output=True, timeout=60)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


def calc_lines(values):
    return "".join(f"{caption} {value}\n" for caption, value in zip(CAPTIONS, values))


def localised(text, separator):
    return text.replace(".", separator)


# Worked examples: arguments, then cost, ore, crystals, batch cost, profit and
# verdict exactly as the window's labels show them under a full stop.
WORKED = [
    ("SpS D-grade", ["100", "200", "1000", "10", "--type", "SpS D-grade"],
     ["5", "30", "10", "5000", "5000", "Иди банчить"]),
    ("SpS D-grade Blessed", ["100", "200", "1000", "10", "--type", "SpS D-grade", "--blessed"],
     ["12", "80", "20", "12000", "-2000", ILL]),
    ("SS C-grade one shot", ["1", "1", "1", "0", "--type", "SS C-grade"],
     ["0.02", "0.0166666666666667", "0.00333333333333333", "0.02", "-0.02", ILL]),
    ("SS C-grade thousand shots", ["1", "1", "1000", "0", "--type", "6"],
     ["0.02", "16.6666666666667", "3.33333333333333", "20", "-20", ILL]),
    ("SpS B-grade cost just above 30", ["100", "3000", "300", "30", "--type", "sps b-GRADE"],
     ["30", "30", "2", "9000", "-1.06581410364015E-12", ILL]),
    ("SS D-grade profit -33511.2", ["16", "614", "111704", "6", "--type=SS D-grade"],
     ["6.3", "1117.04", "1117.04", "703735.2", "-33511.2", ILL]),
    ("SS D-grade cost exactly 205", ["580", "19920", "72994", "205", "--type", "5"],
     ["205", "729.94", "729.94", "14963770", "0", "Это несерьёзно"]),
    ("no type selected", ["1", "1", "2147483647", "2147483647"],
     ["0", "0", "0", "0", "4.61168601413242E18", "Иди банчить"]),
    ("hexadecimal and leading spaces", ["  $64", "xC8", "0X3E8", " $A", "--type", "0"],
     ["5", "30", "10", "5000", "5000", "Иди банчить"]),
    ("empty selling price is 0", ["100", "200", "1000", "", "--type", "0"],
     ["5", "30", "10", "5000", "-5000", ILL]),
    ("Blessed does not touch Soulshots", ["100", "200", "1000", "10", "--type", "SS D-grade", "--blessed"],
     ["3", "10", "10", "3000", "7000", "Иди банчить"]),
]


def significant_digits(number_text):
    mantissa = re.split("[eE]", number_text)[0].lstrip("-").replace(".", "")
    return mantissa.strip("0")


class Calc(unittest.TestCase):
    def test_worked_examples_under_both_separators(self):
        for locale, separator in LOCALES.items():
            for name, args, values in WORKED:
                with self.subTest(name, locale=locale):
                    status, out, err = run(["calc"] + args, locale)
                    self.assertEqual((status, err), (0, ""))
                    self.assertEqual(out, calc_lines([localised(v, separator) for v in values]))

    def test_separator_option_overrides_the_regional_one(self):
        args = ["calc", "1", "1", "1", "0", "--type", "SS C-grade"]
        for locale, option, separator in [("ru_RU.UTF-8", ["--separator", "."], "."),
                                          ("C.UTF-8", ["--separator", ","], ","),
                                          ("C.UTF-8", ["--separator=,"], ","),
                                          ("C.UTF-8", ["--separator", "٫"], "٫")]:
            with self.subTest(locale=locale, option=option):
                status, out, _ = run(args + option, locale)
                self.assertEqual(status, 0)
                self.assertIn(f"Навар, аден: -0{separator}02\n", out)

    def test_json_reads_back_with_texts_and_exact_doubles(self):
        for locale, separator in LOCALES.items():
            for name, args, values in WORKED:
                with self.subTest(name, locale=locale):
                    status, out, _ = run(["calc"] + args + ["--json"], locale)
                    self.assertEqual(status, 0)
                    data = json.loads(out)
                    self.assertEqual(data["Separator"], separator)
                    texts = [data[n]["Text"] for n in NUMBER_NAMES] + [data["Verdict"]]
                    self.assertEqual(texts, [localised(v, separator) for v in values])
                    # Each Value is a shortest text that reads back as its double:
                    # no longer than Python's round-trip form, and with its digits
                    # unless it is written as a whole number.
                    for token in re.findall(r'"Value": ([^}]+)}', out):
                        shortest = repr(float(token))
                        self.assertLessEqual(len(token), len(shortest), token)
                        if re.search("[.eE]", token):
                            self.assertEqual(significant_digits(token), significant_digits(shortest))

        _, out, _ = run(["calc", "100", "3000", "300", "30", "--type", "SpS B-grade", "--json"])
        data = json.loads(out)
        self.assertEqual((data["ShotType"], data["ShotIndex"], data["Blessed"]), ("SpS B-grade", 2, False))
        self.assertEqual(data["CostPerShot"]["Value"].hex(), (30.000000000000004).hex())
        self.assertEqual(data["TotalCost"]["Value"].hex(), (9000.000000000002).hex())
        self.assertEqual(data["Profit"]["Value"].hex(), (-1.0658141036401503e-12).hex())
        _, out, _ = run(["calc", "1", "1", "1", "1", "--json"])
        self.assertEqual((json.loads(out)["ShotType"], json.loads(out)["ShotIndex"]), (None, -1))

    def test_every_index_and_item_text_selects_its_type(self):
        for index, item in enumerate(TYPES):
            for value in (str(index), item.upper()):
                with self.subTest(value=value):
                    status, out, _ = run(["calc", "1", "1", "1", "1", "--type", value, "--json"])
                    self.assertEqual(status, 0)
                    data = json.loads(out)
                    self.assertEqual((data["ShotType"], data["ShotIndex"]), (item, index))

    def test_values_that_look_like_options(self):
        self.assertEqual(run(["calc", "-5", "1", "1", "1"])[2], RANGE_LINE)
        self.assertEqual(run(["calc", "1", "1", "1", "--", "--5"])[2], "'--5' is not a valid integer value.\n")
        status, out, _ = run(["calc", "--type", "0", "--", "100", "200", "1000", "10"])
        self.assertEqual((status, out), (0, calc_lines(WORKED[0][2])))


class Compare(unittest.TestCase):
    ARGS = ["100", "3000", "300", "30"]
    HEADER = ([shared_text("ShotTypeHeading"), shared_text("BlessedHeading")]
              + [heading for _, _, heading in RESULT_LINES]
              + [shared_text("VerdictHeading"), shared_text("BreakEvenHeading")])

    def rows(self, fmt, locale):
        status, out, err = run(["compare"] + self.ARGS + fmt, locale)
        self.assertEqual((status, err), (0, ""))
        return out

    def test_csv_rows_are_the_calc_results_sorted_by_profit(self):
        for locale, separator in LOCALES.items():
            with self.subTest(locale=locale):
                out = self.rows(["--csv"], locale)
                self.assertTrue(out.endswith("\r\n"))
                self.assertNotIn("\n", out.replace("\r\n", ""))
                table = list(csv.reader(io.StringIO(out, newline=""), strict=True))
                self.assertEqual(table[0], self.HEADER)
                body = table[1:]
                yes, no = shared_text("BlessedYes"), shared_text("BlessedNo")
                expected_rows = {(t, no) for t in TYPES} | {(t, yes) for t in TYPES if t.startswith("SpS")}
                self.assertEqual({(r[0], r[1]) for r in body}, expected_rows)
                self.assertEqual(len(body), len(expected_rows))

                profits = [r["Profit"]["Value"] for r in json.loads(self.rows(["--json"], locale))["Rows"]]
                self.assertEqual(profits, sorted(profits, reverse=True))
                self.assertEqual([(r["ShotType"], r["Blessed"]) for r in json.loads(self.rows(["--json"], locale))["Rows"]],
                                 [(r[0], r[1] == yes) for r in body])

                for row in body:
                    flags = ["--type", row[0]] + (["--blessed"] if row[1] == yes else [])
                    _, calc, _ = run(["calc"] + self.ARGS + flags, locale)
                    self.assertEqual(calc, calc_lines(row[2:8]), row[:2])

                    # The break-even price: the first whole price that does not lose.
                    price = int(row[8])
                    at = run(["calc"] + self.ARGS[:3] + [str(price)] + flags, locale)[1]
                    below = run(["calc"] + self.ARGS[:3] + [str(price - 1)] + flags, locale)[1]
                    self.assertNotIn(ILL, at, row[:2])
                    self.assertIn(ILL, below, row[:2])

    def test_rounding_edge_break_even(self):
        # Shown as a cost of 30, yet selling at 30 loses a trace: 31 breaks even.
        data = json.loads(self.rows(["--json"], "C.UTF-8"))
        row = next(r for r in data["Rows"] if r["ShotType"] == "SpS B-grade" and not r["Blessed"])
        self.assertEqual((row["CostPerShot"]["Text"], row["BreakEvenPrice"]), ("30", 31))

    def test_text_table_holds_the_csv_cells(self):
        for locale in LOCALES:
            with self.subTest(locale=locale):
                table = list(csv.reader(io.StringIO(self.rows(["--csv"], locale), newline="")))
                lines = self.rows([], locale).splitlines()
                self.assertEqual([re.split(r" {2,}", line) for line in lines], table)


class Failures(unittest.TestCase):
    def test_bad_values_give_the_windows_messages(self):
        cases = [
            (["calc", "", "1", "1", "1"], "'' is not a valid integer value.\n"),
            (["calc", "12 ", "1", "1", "1"], "'12 ' is not a valid integer value.\n"),
            (["calc", "0", "abc", "1", "1"], "'abc' is not a valid integer value.\n"),
            (["calc", "1", "1", "1", "-$1F"], "'-$1F' is not a valid integer value.\n"),
            (["calc", "2147483648", "1", "1", "1"], "'2147483648' is not a valid integer value.\n"),
            (["calc", "руда", "1", "1", "1"], "'руда' is not a valid integer value.\n"),
            (["compare", "1", "1", "1.5", "1"], "'1.5' is not a valid integer value.\n"),
            (["calc", "-2147483648", "1", "1", "1"], RANGE_LINE),
            (["calc", "1", "1", "1", "-1", "--type", "0"], RANGE_LINE),
            (["calc", "$FFFFFFFF", "1", "1", "1"], RANGE_LINE),
            (["compare", "1", "1", "0", "0"], RANGE_LINE),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                self.assertEqual(run(args), (2, "", message))

    def test_wrong_options_give_a_usage_line(self):
        cases = [
            ["calc", "1", "1", "1", "1", "--frobnicate"],
            ["calc", "1", "1", "1"],
            ["calc", "1", "1", "1", "1", "1"],
            ["calc", "1", "1", "1", "1", "--type", "SpS X-grade"],
            ["calc", "1", "1", "1", "1", "--type", "10"],
            ["calc", "1", "1", "1", "1", "--type"],
            ["calc", "1", "1", "1", "1", "--separator", "ab"],
            ["calc", "1", "1", "1", "1", "--separator", ""],
            ["calc", "1", "1", "1", "1", "--blessed=yes"],
            ["calc", "1", "1", "1", "1", "--csv"],
            ["compare", "1", "1", "1", "1", "--type", "0"],
            ["compare", "1", "1", "1", "1", "--blessed"],
            ["compare", "1", "1", "1", "1", "--json", "--csv"],
            ["calcx", "1", "1", "1", "1"],
        ]
        for args in cases:
            with self.subTest(args=args):
                status, out, err = run(args)
                self.assertEqual((status, out), (2, ""))
                lines = err.splitlines()
                self.assertEqual(len(lines), 2, err)
                self.assertTrue(lines[0].startswith("morvane-tabletki: "), err)
                self.assertTrue(lines[1].startswith("Usage: morvane-tabletki calc|compare "), err)

    def test_unknown_shot_type_names_the_index_range(self):
        # Past the last index, a leading zero or a sign, and an unknown text.
        for value in (str(len(TYPES)), "99999999999", "0" + str(len(TYPES) - 1), "+1", "-1", "SpS X-grade"):
            with self.subTest(value=value):
                err = run(["calc", "1", "1", "1", "1", "--type", value])[2]
                self.assertEqual(err.splitlines()[0],
                                 f"morvane-tabletki: unknown shot type '{value}'; --type takes an item text "
                                 f"such as 'SpS B-grade' or an index 0-{len(TYPES) - 1}")

    def test_separator_that_is_not_utf8(self):
        if len(PROGRAM) > 1:
            self.skipTest("under an emulator: a Windows command line is UTF-16, never bytes that are not UTF-8")
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        result = subprocess.run(PROGRAM + [b"calc", b"1", b"1", b"1", b"1", b"--separator", b"\xff"],
                                env=env, capture_output=True, timeout=60)
        self.assertEqual((result.returncode, result.stdout), (2, b""))

    @unittest.skipUnless(os.path.exists("/dev/full"), "needs /dev/full")
    def test_output_that_cannot_be_written_is_a_failure(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        for args in (["calc", "1", "1", "1", "1"], ["compare", "1", "1", "1", "1", "--csv"], ["--help"]):
            with self.subTest(args=args), open("/dev/full", "w") as full:
                result = subprocess.run(PROGRAM + args, env=env, stdout=full, stderr=subprocess.PIPE, timeout=60)
                self.assertEqual(result.returncode, 1)
                self.assertIn(b"could not be written", result.stderr)


class HelpAndVersion(unittest.TestCase):
    def test_help_describes_every_command_and_option(self):
        for args in (["--help"], ["-h"], ["calc", "--help"], ["compare", "1", "--help"]):
            with self.subTest(args=args):
                status, out, err = run(args)
                self.assertEqual((status, err), (0, ""))
                for word in ("calc ORE CRYSTAL COUNT SELL", "compare ORE CRYSTAL COUNT SELL", "--type",
                             "--blessed", "--separator", "--json", "--csv", "--version", "break-even",
                             "Exit status", "is not a valid integer value.", RANGE_LINE.split(" ")[0]):
                    self.assertIn(word, out)

    def test_help_lists_every_shot_type_with_its_index(self):
        out = run(["--help"])[1]
        listing = out.split("in the window's list:\n")[1].split("\n                 Without it")[0]
        self.assertNotRegex(listing, r" \n|\s$")
        cells = [cell.split(" ", 1) for cell in re.split(r"\s{2,}", listing.strip())]
        self.assertEqual(cells, [[str(index), item] for index, item in enumerate(TYPES)])

    def test_version(self):
        status, out, err = run(["--version"])
        self.assertEqual((status, err), (0, ""))
        self.assertRegex(out, r"^morvane-tabletki \d+\.\d+(\.\d+)*\n$")


if __name__ == "__main__":
    PROGRAM[:] = sys.argv[1:]
    del sys.argv[1:]
    unittest.main(verbosity=2)
