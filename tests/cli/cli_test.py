#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the program's command line as a user would, with no display at all,
under a full stop and under a comma as the regional decimal separator, and its
texts in each language of the catalogue.

Usage: cli_test.py [EMULATOR...] PATH-TO-morvane-tabletki [-- TEST...]
(for the Windows build: cli_test.py tests/windows/emulator.sh STATE
morvane-tabletki.exe); the TESTs after "--" (classes or methods, such as
Calc) are run alone.
"""
import csv
import io
import json
import os
import pathlib
import re
import subprocess
import shlex
import signal
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

PROGRAM = []  # the command that starts the program

# The texts the program shares with its windows, read from the core's own
# tables rather than copied here, so the command line is checked against them.
CALC = pathlib.Path(__file__).resolve().parents[2] / "calc"
TEXTS_H = (CALC / "texts.h").read_text(encoding="utf-8")
SHOTS_H = (CALC / "shots.h").read_text(encoding="utf-8")


# A text literal, bare or marked for the catalogue: TABLETKI_TEXT("calc", "...").
TEXT = r'(?:TABLETKI_TEXT\("\w+",\s*)?"([^"]*)"\)?'


def shared_text(name):
    return re.search(rf"\b{name} =\s*{TEXT};", TEXTS_H).group(1)


def shared_list(source, name):
    return re.findall(TEXT, re.search(rf"\b{name} = \{{(.*?)\}};", source, re.S).group(1))


# (name, caption, heading) of each result number, in the window's order.
RESULT_LINES = re.findall(r'\{"(\w+)",\s*' + TEXT + r',\s*' + TEXT + r',\s*&TCalcResult::\1\}', TEXTS_H)
assert len(RESULT_LINES) >= 5, "the result lines of calc/texts.h were not found"
CAPTIONS = [caption for _, caption, _ in RESULT_LINES] + [shared_text("VerdictCaption")]
NUMBER_NAMES = [name for name, _, _ in RESULT_LINES]
TYPES = shared_list(SHOTS_H, "ShotItemTexts")
ILL = shared_list(TEXTS_H, "VerdictTexts")[0]
RANGE_LINE = shared_text("RangeErrorFirstLine") + "\n"

# Each language's translation of the core's texts, from its catalogue: the
# texts above are the Russian source texts.
I18N = CALC.parent / "i18n"


def catalogue(language):
    found = {}
    for context in ElementTree.parse(I18N / f"tabletki_{language}.ts").getroot():
        if context.findtext("name") == "calc":
            for message in context.iter("message"):
                found[message.findtext("source")] = message.findtext("translation")
    return found


LANGUAGES = {"ru": {}, "en": catalogue("en")}
assert LANGUAGES["en"], "the English catalogue has no texts of the core"


def shown(text, language):
    """A text of the core as the program shows it in language."""
    return LANGUAGES[language].get(text, text)


# Locale name -> the regional decimal separator the window would use there.
# UTF-8 locales, as a user's terminal has: wine reads the arguments by them.
LOCALES = {"C.UTF-8": ".", "ru_RU.UTF-8": ","}


def run(args, locale="C.UTF-8", language="en", env_language=None):
    """The program's status, output and errors for args under locale, with
    "--language LANGUAGE" first; with language None, without the option and
    with LANGUAGE=env_language, when given, as the user's list of languages."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE")
           and not k.startswith("LC_")}
    env["LC_ALL"] = locale
    env["LANG"] = locale
    if env_language is not None:
        env["LANGUAGE"] = env_language
    option = ["--language", language] if language else []
    result = subprocess.run(PROGRAM + option + args, env=env, capture_output=True, timeout=60)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


def calc_lines(values, language="ru"):
    """calc's lines for the window's texts of values (verdicts in Russian)."""
    return "".join(f"{shown(caption, language)} {shown(value, language)}\n"
                   for caption, value in zip(CAPTIONS, values))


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
    def test_worked_examples_under_both_separators_in_each_language(self):
        for language in LANGUAGES:
            for locale, separator in LOCALES.items():
                for name, args, values in WORKED:
                    with self.subTest(name, locale=locale, language=language):
                        status, out, err = run(["calc"] + args, locale, language)
                        self.assertEqual((status, err), (0, ""))
                        self.assertEqual(out, calc_lines([localised(v, separator) for v in values], language))

    def test_separator_option_overrides_the_regional_one(self):
        args = ["calc", "1", "1", "1", "0", "--type", "SS C-grade"]
        for locale, option, separator in [("ru_RU.UTF-8", ["--separator", "."], "."),
                                          ("C.UTF-8", ["--separator", ","], ","),
                                          ("C.UTF-8", ["--separator=,"], ","),
                                          ("C.UTF-8", ["--separator", "٫"], "٫")]:
            with self.subTest(locale=locale, option=option):
                status, out, _ = run(args + option, locale, "ru")
                self.assertEqual(status, 0)
                self.assertIn(f"Навар, аден: -0{separator}02\n", out)

    def test_json_reads_back_with_texts_and_exact_doubles(self):
        for locale, separator in LOCALES.items():
            for (name, args, values), language in zip(WORKED, [*LANGUAGES] * len(WORKED)):
                with self.subTest(name, locale=locale, language=language):
                    status, out, _ = run(["calc"] + args + ["--json"], locale, language)
                    self.assertEqual(status, 0)
                    data = json.loads(out)
                    self.assertEqual(data["Separator"], separator)
                    texts = [data[n]["Text"] for n in NUMBER_NAMES] + [data["Verdict"]]
                    self.assertEqual(texts, [localised(v, separator) for v in values[:-1]]
                                     + [shown(values[-1], language)])
                    # Each Value is a shortest text that reads back as its double:
                    # no longer than Python's round-trip form, and with its digits
                    # unless it is written as a whole number.
                    for token in re.findall(r'"Value": ([^}]+)}', out):
                        shortest = repr(float(token))
                        self.assertLessEqual(len(token), len(shortest), token)
                        self.assertEqual(significant_digits(token), significant_digits(shortest), token)

        _, out, _ = run(["calc", "100", "3000", "300", "30", "--type", "SpS B-grade", "--json"])
        data = json.loads(out)
        self.assertEqual((data["ShotType"], data["ShotIndex"], data["Blessed"]), ("SpS B-grade", 2, False))
        self.assertEqual(data["CostPerShot"]["Value"].hex(), (30.000000000000004).hex())
        self.assertEqual(data["TotalCost"]["Value"].hex(), (9000.000000000002).hex())
        self.assertEqual(data["Profit"]["Value"].hex(), (-1.0658141036401503e-12).hex())
        _, out, _ = run(["calc", "1", "1", "1", "1", "--json"])
        self.assertEqual((json.loads(out)["ShotType"], json.loads(out)["ShotIndex"]), (None, -1))

    def test_json_values_past_2_to_the_53_have_only_the_digits_they_need(self):
        # Whole doubles there are 1024 apart: the exact integer has more digits than reading it back needs.
        out = run(["calc", "1", "1", "2147483647", "2147483647", "--json"])[1]
        self.assertIn('"Profit": {"Text": "4.61168601413242E18", "Value": 4.6116860141324206e18}', out)
        self.assertEqual(json.loads(out)["Profit"]["Value"], 4611686014132420608)
        for row in json.loads(run(["compare", "2147483647", "2147483647", "2147483647", "2147483647", "--json"])[1])["Rows"]:
            for name in NUMBER_NAMES:
                value = row[name]["Value"]
                self.assertEqual(significant_digits(repr(float(value))), significant_digits(repr(value)), (row["ShotType"], name))

    def test_every_index_and_item_text_selects_its_type(self):
        for index, item in enumerate(TYPES):
            for value in (str(index), item.upper()):
                with self.subTest(value=value):
                    status, out, _ = run(["calc", "1", "1", "1", "1", "--type", value, "--json"])
                    self.assertEqual(status, 0)
                    data = json.loads(out)
                    self.assertEqual((data["ShotType"], data["ShotIndex"]), (item, index))

    def test_values_that_look_like_options(self):
        self.assertEqual(run(["calc", "-5", "1", "1", "1"], language="ru")[2], RANGE_LINE)
        self.assertEqual(run(["calc", "1", "1", "1", "--", "--5"])[2], "'--5' is not a valid integer value.\n")
        status, out, _ = run(["calc", "--type", "0", "--", "100", "200", "1000", "10"], language="ru")
        self.assertEqual((status, out), (0, calc_lines(WORKED[0][2])))


class Compare(unittest.TestCase):
    ARGS = ["100", "3000", "300", "30"]
    HEADER = ([shared_text("ShotTypeHeading"), shared_text("BlessedHeading")]
              + [heading for _, _, heading in RESULT_LINES]
              + [shared_text("VerdictHeading"), shared_text("BreakEvenHeading")])

    def rows(self, fmt, locale, language="ru"):
        status, out, err = run(["compare"] + self.ARGS + fmt, locale, language)
        self.assertEqual((status, err), (0, ""))
        return out

    def test_csv_rows_are_the_calc_results_sorted_by_profit(self):
        for locale, language in zip(LOCALES, LANGUAGES):
            with self.subTest(locale=locale, language=language):
                out = self.rows(["--csv"], locale, language)
                self.assertTrue(out.endswith("\r\n"))
                self.assertNotIn("\n", out.replace("\r\n", ""))
                table = list(csv.reader(io.StringIO(out, newline=""), strict=True))
                # The same headings in every language, for scripts.
                self.assertEqual(table[0], self.HEADER)
                body = table[1:]
                yes, no = (shown(shared_text(word), language) for word in ("BlessedYes", "BlessedNo"))
                expected_rows = {(t, no) for t in TYPES} | {(t, yes) for t in TYPES if t.startswith("SpS")}
                self.assertEqual({(r[0], r[1]) for r in body}, expected_rows)
                self.assertEqual(len(body), len(expected_rows))

                profits = [r["Profit"]["Value"] for r in json.loads(self.rows(["--json"], locale))["Rows"]]
                self.assertEqual(profits, sorted(profits, reverse=True))
                self.assertEqual([(r["ShotType"], r["Blessed"]) for r in json.loads(self.rows(["--json"], locale))["Rows"]],
                                 [(r[0], r[1] == yes) for r in body])

                ill = shown(ILL, language)
                for row in body:
                    flags = ["--type", row[0]] + (["--blessed"] if row[1] == yes else [])
                    _, calc, _ = run(["calc"] + self.ARGS + flags, locale, language)
                    self.assertEqual(calc, "".join(f"{shown(caption, language)} {cell}\n"
                                                   for caption, cell in zip(CAPTIONS, row[2:8])), row[:2])

                    # The break-even price: the first whole price that does not lose.
                    price = int(row[8])
                    at = run(["calc"] + self.ARGS[:3] + [str(price)] + flags, locale, language)[1]
                    below = run(["calc"] + self.ARGS[:3] + [str(price - 1)] + flags, locale, language)[1]
                    self.assertNotIn(ill, at, row[:2])
                    self.assertIn(ill, below, row[:2])

    def test_rounding_edge_break_even(self):
        # Shown as a cost of 30, yet selling at 30 loses a trace: 31 breaks even.
        data = json.loads(self.rows(["--json"], "C.UTF-8"))
        row = next(r for r in data["Rows"] if r["ShotType"] == "SpS B-grade" and not r["Blessed"])
        self.assertEqual((row["CostPerShot"]["Text"], row["BreakEvenPrice"]), ("30", 31))

    def test_text_table_holds_the_csv_cells(self):
        for locale in LOCALES:
            for language in LANGUAGES:
                with self.subTest(locale=locale, language=language):
                    table = list(csv.reader(io.StringIO(self.rows(["--csv"], locale, language), newline="")))
                    lines = self.rows([], locale, language).splitlines()
                    # Its headings are in the language; the cells are the CSV's.
                    header = [shown(heading, language) for heading in self.HEADER]
                    self.assertEqual([re.split(r" {2,}", line) for line in lines], [header] + table[1:])

    def test_digits_are_the_same_in_every_language(self):
        for fmt in (["--json"], ["--spreadsheet"], []):
            with self.subTest(fmt=fmt):
                outputs = {language: self.rows(fmt, "ru_RU.UTF-8", language) for language in LANGUAGES}
                digits = {language: re.findall(r"[-\d,E]+\d", out) for language, out in outputs.items()}
                self.assertEqual(digits["en"], digits["ru"])
                self.assertNotEqual(outputs["en"], outputs["ru"])
        sheet = list(csv.reader(io.StringIO(self.rows(["--spreadsheet"], "C.UTF-8", "en")[1:], newline="")))
        self.assertEqual(sheet[0], [shown(heading, "en") for heading in self.HEADER])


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
                self.assertEqual(run(args, language="ru"), (2, "", message))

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
            ["compare", "1", "1", "1", "1", "--csv", "--spreadsheet"],
            ["calc", "1", "1", "1", "1", "--spreadsheet"],
            ["calcx", "1", "1", "1", "1"],
            ["/no/such/file.txt"],
        ]
        for args in cases:
            with self.subTest(args=args):
                status, out, err = run(args)
                self.assertEqual((status, out), (2, ""))
                lines = err.splitlines()
                self.assertEqual(len(lines), 2, err)
                self.assertTrue(lines[0].startswith("morvane-tabletki: "), err)
                self.assertTrue(lines[1].startswith("Usage: morvane-tabletki calc|compare "), err)

    def test_messages_and_the_usage_line_in_russian(self):
        for args, reason in [
            (["calc", "1", "1", "1", "1", "--frobnicate"], "неизвестный параметр '--frobnicate'"),
            (["calc", "1", "1", "1"], "ожидались четыре значения ORE CRYSTAL COUNT SELL, получено 3"),
            (["compare", "1", "1", "1", "1", "--json", "--csv"], "--json, --csv и --spreadsheet нельзя сочетать"),
            (["calc", "1", "1", "1", "1", "--separator", "5"], "--separator не может быть '5' (U+0035): цифра"),
        ]:
            with self.subTest(args=args):
                status, out, err = run(args, language="ru")
                self.assertEqual((status, out), (2, ""))
                lines = err.splitlines()
                self.assertEqual(len(lines), 2, err)
                self.assertTrue(lines[0].startswith("morvane-tabletki: " + reason), err)
                self.assertTrue(lines[1].startswith(RUSSIAN_USAGE), err)
        # The window's messages: the conversion's is the same in every language.
        for language in LANGUAGES:
            with self.subTest(language=language):
                self.assertEqual(run(["calc", "12 ", "1", "1", "1"], language=language),
                                 (2, "", "'12 ' is not a valid integer value.\n"))
                self.assertEqual(run(["calc", "-5", "1", "1", "1"], language=language),
                                 (2, "", shown(RANGE_LINE[:-1], language) + "\n"))

    def test_unknown_shot_type_names_the_index_range(self):
        # Past the last index, a leading zero or a sign, and an unknown text.
        for value in (str(len(TYPES)), "99999999999", "0" + str(len(TYPES) - 1), "+1", "-1", "SpS X-grade"):
            with self.subTest(value=value):
                err = run(["calc", "1", "1", "1", "1", "--type", value])[2]
                self.assertEqual(err.splitlines()[0],
                                 f"morvane-tabletki: unknown shot type '{value}'; --type takes an item text "
                                 f"such as 'SpS B-grade' or an index 0-{len(TYPES) - 1}")

    def test_arguments_that_are_not_utf8(self):
        if len(PROGRAM) > 1:
            self.skipTest("under an emulator: a Windows command line is UTF-16, never bytes that are not UTF-8")
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        # (option, value, what the message shows of it)
        for option, value, shown in [(b"--separator", b"\xff", "the one given is not UTF-8"),
                                     (b"--type", b"\xff\xd0x", "'<0xFF><0xD0>x'")]:
            with self.subTest(option=option):
                result = subprocess.run(PROGRAM + [b"--language", b"en", b"calc", b"1", b"1", b"1", b"1", option, value],
                                        env=env, capture_output=True, timeout=60)
                self.assertEqual((result.returncode, result.stdout), (2, b""))
                self.assertIn(shown, result.stderr.decode("utf-8"))

    def test_quoted_arguments_cannot_steer_the_terminal_or_flood_the_message(self):
        # (arguments, what the reason line shows of the argument)
        # The longest argument Linux passes; a whole Windows command line holds 32,767 characters.
        long = "a" * (30000 if len(PROGRAM) > 1 else 131071)
        for args, shown in [
            (["calc", "1", "1", "1", "1", "--type", "\x1b[2J"], "'<U+001B>[2J'"),
            (["calc", "1", "1", "1", "1", "--js\non"], "'--js<U+000A>on'"),
            (["--js\non"], "'--js<U+000A>on'"),
            (["calc", "1", "1", "1", "1", "--type", "SpS\u202eedarg-D"], "'SpS<U+202E>edarg-D'"),
            (["calc", "1", "1", "1", "1", "--type", "\u0085x\u2028"], "'<U+0085>x<U+2028>'"),
            (["calcx\r"], "'calcx<U+000D>'"),
            # The window's message for a value that is not an integer quotes it too.
            (["calc", "1\x1b[2J", "1", "1", "1"], "'1<U+001B>[2J' is not a valid integer value."),
            (["compare", "1", "1", "1", "x" * 50], "'" + "x" * 32 + "...' (50 characters) is not a valid integer value."),
            (["calc", "1", "1", "1", "1", "--type", long], "'" + "a" * 32 + f"...' ({len(long)} characters)"),
            (["calc", "1", "1", "1", "1", "--separator", long],
             "'" + "a" * 32 + f"...' ({len(long)} characters) is U+0061 U+0061 U+0061 U+0061 U+0061 U+0061 U+0061 U+0061 ..."),
        ]:
            with self.subTest(args=[a[:20] for a in args]):
                status, out, err = run(args)
                self.assertEqual((status, out), (2, ""))
                lines = err.splitlines()
                self.assertEqual(len(lines), 1 if "valid integer" in shown else 2, err[:400])
                self.assertIn(shown, lines[0])
                self.assertLess(len(err), 400)
                self.assertNotRegex(err, "[\x00-\x09\x0b-\x1f\x7f-\x9f\u2028\u2029\u202a-\u202e]")

    def test_help_and_version_with_a_value_say_they_take_none(self):
        for args, name in [(["--help=1"], "--help"), (["--version=1"], "--version"), (["--help="], "--help"),
                           (["calc", "1", "1", "1", "1", "--version=yes"], "--version"),
                           (["compare", "--help=x", "1", "1", "1", "1"], "--help")]:
            with self.subTest(args=args):
                self.assertEqual(usage_failure(self, args, f"option {name} takes no value"),
                                 f"morvane-tabletki: option {name} takes no value")

    def test_a_qt_platform_that_does_not_exist_ends_with_a_message(self):
        if len(PROGRAM) > 1:
            self.skipTest("under an emulator: untried with the Windows build's platforms")
        for args in (["-platform", "nosuch"], ["-platform", "--help"], ["--platform", "nosuch", "-reverse"]):
            with self.subTest(args=args):
                status, out, err = run(args)
                self.assertEqual((status, out), (2, ""), err)
                self.assertEqual(len(err.splitlines()), 1, err)
                self.assertRegex(err, r"^morvane-tabletki: Qt has no platform of the name given by -platform or "
                                      r"QT_QPA_PLATFORM; it has .*\boffscreen\b")

    @unittest.skipUnless(os.path.exists("/dev/full"), "needs /dev/full")
    def test_output_that_cannot_be_written_is_a_failure(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        for args in (["calc", "1", "1", "1", "1"], ["compare", "1", "1", "1", "1", "--csv"], ["--help"]):
            with self.subTest(args=args), open("/dev/full", "w") as full:
                result = subprocess.run(PROGRAM + ["--language", "en"] + args, env=env, stdout=full,
                                        stderr=subprocess.PIPE, timeout=60)
                self.assertEqual(result.returncode, 1)
                self.assertIn(b"could not be written", result.stderr)


def usage_failure(test, args, reason):
    """The program refused args with a reason line that starts with reason and a usage line."""
    status, out, err = run(args)
    test.assertEqual((status, out), (2, ""), err)
    lines = err.splitlines()
    test.assertEqual(len(lines), 2, err)
    test.assertTrue(lines[0].startswith("morvane-tabletki: " + reason), err)
    test.assertTrue(lines[1].startswith("Usage: morvane-tabletki calc|compare "), err)
    return lines[0]


# The usage line in Russian, which a usage error ends with there.
RUSSIAN_USAGE = "Вызов: morvane-tabletki calc|compare "


class WhatStarts(unittest.TestCase):
    """Which words open the window and which the command line takes. With no
    display a window start says so and exits 1, so nothing here waits on one."""

    NO_DISPLAY = "morvane-tabletki: no display found"

    def test_options_before_the_command_are_refused(self):
        for args, reason in [
            (["--json", "calc", "1", "1", "1", "1"], "option --json follows the command"),
            (["--separator", ",", "calc", "1", "1", "1", "1"], "option --separator follows the command"),
            (["--type=2", "calc", "1", "1", "1", "1"], "option --type follows the command"),
            (["--type", "2"], "option --type follows the command"),
            (["--csv"], "option --csv follows the command"),
            (["--bogus"], "unknown option '--bogus'"),
            (["-x"], "unknown option '-x'"),
            (["-platform", "xcb", "--blessed"], "option --blessed follows the command"),
            (["-style", "Windows", "-x"], "unknown option '-x'"),
            (["-reverse", "calc", "1", "1", "1", "1"], "the command comes first"),
        ]:
            with self.subTest(args=args):
                usage_failure(self, args, reason)

    def test_qt_options_and_existing_paths_open_the_window(self):
        if len(PROGRAM) > 1:
            self.skipTest("under an emulator the window needs no display here: it would open")
        with tempfile.TemporaryDirectory() as folder:
            dropped = os.path.join(folder, "Отчёт за неделю.txt")
            pathlib.Path(dropped).write_text("x", encoding="utf-8")
            for args in ([], ["-platform", "xcb"], ["--platform", "xcb"], ["-style=Windows"],
                         ["-style", "Windows", "-reverse", "-widgetcount"], ["-qwindowtitle", "calc"],
                         [dropped], [folder], [dropped, folder, "-session", "s1"]):
                with self.subTest(args=args):
                    status, out, err = run(args)
                    self.assertEqual((status, out), (1, ""))
                    self.assertTrue(err.startswith(self.NO_DISPLAY), err)

    def test_help_and_version_stand_anywhere_before_the_end_of_options(self):
        version = run(["--version"])[1]
        for args, expected in [
            (["calc", "1", "1", "1", "1", "-h"], "help"),
            (["compare", "--help", "1"], "help"),
            (["--json", "--help"], "help"),
            (["calc", "--version"], version),
            (["compare", "1", "1", "1", "1", "--version"], version),
        ]:
            with self.subTest(args=args):
                status, out, err = run(args)
                self.assertEqual((status, err), (0, ""))
                if expected == "help":
                    self.assertTrue(out.startswith("Usage: morvane-tabletki\n"), out)
                else:
                    self.assertEqual(out, expected)
        # After "--" they are values like any other.
        self.assertEqual(run(["calc", "1", "1", "1", "--", "-h"]), (2, "", "'-h' is not a valid integer value.\n"))

    def test_an_option_given_twice_is_refused(self):
        for extra in (["--type", "2", "--type", "3"], ["--type=2", "--type", "2"],
                      ["--separator", ",", "--separator=."], ["--blessed", "--blessed"], ["--json", "--json"]):
            with self.subTest(extra=extra):
                name = extra[0].split("=")[0]
                usage_failure(self, ["calc", "1", "1", "1", "1"] + extra, f"option {name} is given more than once")
        usage_failure(self, ["compare", "1", "1", "1", "1", "--csv", "--csv"], "option --csv is given more than once")


class Separators(unittest.TestCase):
    ARGS = ["calc", "1", "1", "1", "0", "--type", "SS C-grade", "--separator"]

    def test_characters_that_read_as_part_of_a_number_are_refused(self):
        # (separator, how the message shows it): digits, signs, exponent letters,
        # white space of every kind and control characters.
        for separator, shown in [("0", "'0' (U+0030)"), ("5", "'5' (U+0035)"), ("9", "'9' (U+0039)"),
                                 ("+", "'+' (U+002B)"), ("-", "'-' (U+002D)"), ("E", "'E' (U+0045)"),
                                 ("e", "'e' (U+0065)"), (" ", "' ' (U+0020)"), ("\u00a0", "'\u00a0' (U+00A0)"),
                                 ("\u2003", "'\u2003' (U+2003)"), ("\u3000", "'\u3000' (U+3000)"),
                                 ("\t", "U+0009"), ("\n", "U+000A"), ("\x01", "U+0001"), ("\x7f", "U+007F"),
                                 ("\x85", "U+0085")]:
            with self.subTest(separator=repr(separator)):
                usage_failure(self, self.ARGS + [separator], f"--separator cannot be {shown}: ")

    def test_separators_are_refused_by_unicode_category(self):
        # (separator, why): a digit of any script, look-alike signs, format,
        # combining and space characters, line and paragraph separators, noncharacters.
        for separator, why in [("\u0663", "a digit"), ("\uff10", "a digit"), ("\uff19", "a digit"),
                               ("\u0966", "a digit"), ("\U0001D7CE", "a digit"),
                               ("\u2212", "a plus or minus sign"), ("\uff0b", "a plus or minus sign"),
                               ("\uff0d", "a plus or minus sign"),
                               ("\u200b", "a format character"), ("\ufeff", "a format character"),
                               ("\u2060", "a format character"), ("\u202e", "a format character"),
                               ("\u00ad", "a format character"), ("\u0301", "a combining mark"),
                               ("\u20dd", "a combining mark"), ("\u2009", "a space"), ("\u3000", "a space"),
                               ("\u2028", "a line or paragraph separator"), ("\u2029", "a line or paragraph separator"),
                               ("\ufdd0", "a noncharacter"), ("\ufffe", "a noncharacter"),
                               ("\U0010ffff", "a noncharacter")]:
            with self.subTest(separator=ascii(separator)):
                line = usage_failure(self, self.ARGS + [separator], "--separator cannot be ")
                self.assertIn(f"U+{ord(separator):04X}", line)
                self.assertIn(": " + why, line)
        # What reads as a separator: the Arabic one, a middle dot, an apostrophe, a slash, a letter.
        for separator in ("\u066b", "\u00b7", "'", "/", "\u00e9", "_"):
            with self.subTest(separator=ascii(separator)):
                status, out, _ = run(self.ARGS + [separator], language="ru")
                self.assertEqual(status, 0)
                self.assertIn(f"Навар, аден: -0{separator}02\n", out)

    def test_a_character_of_several_code_points_is_named_by_them(self):
        decomposed = "e\u0301"  # looks like é: e and a combining acute accent
        usage_failure(self, self.ARGS + [decomposed],
                      f"--separator takes one character (one code point), but got 2: '{decomposed}' is U+0065 U+0301")
        usage_failure(self, self.ARGS + ["a\n"],
                      "--separator takes one character (one code point), but got 2: U+0061 U+000A")
        # The precomposed letter is one code point, and not one a number is written with.
        status, out, _ = run(self.ARGS + ["\u00e9"], language="en")
        self.assertEqual(status, 0)
        self.assertIn("Profit, adena: -0\u00e902\n", out)


class Languages(unittest.TestCase):
    """The language: the user's list of interface languages or --language,
    which the program takes out of its arguments as the windows take it."""

    ARGS = ["calc", "100", "200", "1000", "10", "--type", "0"]
    WORDS = {"ru": "Диагноз: Иди банчить\n", "en": "Diagnosis: Go sell\n"}

    def language_of(self, out):
        found = [language for language, words in self.WORDS.items() if out.endswith(words)]
        self.assertEqual(len(found), 1, out)
        return found[0]

    def test_the_first_of_the_users_languages_that_the_program_has(self):
        if len(PROGRAM) > 1:
            self.skipTest("under an emulator the display language comes from the prefix, not LANGUAGE")
        # (LANGUAGE, LANG, language shown)
        for env_language, locale, expected in [("de:en", "C.UTF-8", "en"), ("uk:ru", "C.UTF-8", "ru"),
                                               ("fr", "C.UTF-8", "ru"), ("", "C.UTF-8", "ru"),
                                               ("", "C", "ru"), ("en_GB:ru", "ru_RU.UTF-8", "en"),
                                               ("", "ru_RU.UTF-8", "ru")]:
            with self.subTest(LANGUAGE=env_language, LANG=locale):
                status, out, _ = run(self.ARGS, locale, None, env_language)
                self.assertEqual(status, 0)
                self.assertEqual(self.language_of(out), expected)

    def test_the_display_language_under_wine(self):
        if len(PROGRAM) == 1:
            self.skipTest("only under wine, where LANG=C.UTF-8 is an English Windows")
        for locale, expected in (("C.UTF-8", "en"), ("ru_RU.UTF-8", "ru")):
            with self.subTest(locale=locale):
                self.assertEqual(self.language_of(run(self.ARGS, locale, None)[1]), expected)

    def test_the_option_wins_wherever_it_stands_before_the_end_of_options(self):
        for args, expected in [(["--language", "ru"] + self.ARGS, "ru"), (self.ARGS + ["--language=en"], "en"),
                               (self.ARGS[:3] + ["--language", "en"] + self.ARGS[3:], "en"),
                               (["--language=ru"] + self.ARGS, "ru")]:
            with self.subTest(args=args):
                status, out, err = run(args, "C.UTF-8", None, "en")
                self.assertEqual((status, err), (0, ""))
                self.assertEqual(self.language_of(out), expected)
        # The help and a usage error are in it too.
        self.assertTrue(run(["--help", "--language", "ru"], language=None, env_language="en")[1].startswith("Вызов:"))
        self.assertTrue(run(["--language=en", "-h"], language=None, env_language="ru")[1].startswith("Usage:"))
        # After "--" it is a value like any other.
        self.assertEqual(run(["calc", "1", "1", "1", "--", "--language"], language="en"),
                         (2, "", "'--language' is not a valid integer value.\n"))

    def test_a_wrong_language_option_is_refused(self):
        for args, reason in [(self.ARGS + ["--language", "de"], "unknown language 'de'; --language takes ru or en"),
                             (self.ARGS + ["--language="], "unknown language ''; --language takes ru or en"),
                             (self.ARGS + ["--language"], "option --language needs a value"),
                             (["--language", "en"] + self.ARGS + ["--language", "ru"],
                              "option --language is given more than once"),
                             (["--language", "EN", "--help"], "unknown language 'EN'"),
                             # Without a command: the window's start refuses them the same way.
                             (["--language", "de"], "unknown language 'de'; --language takes ru or en"),
                             (["-style", "Windows", "--language="], "unknown language ''"),
                             (["--language"], "option --language needs a value")]:
            with self.subTest(args=args):
                status, out, err = run(args, language=None, env_language="en")
                self.assertEqual((status, out), (2, ""))
                self.assertTrue(err.startswith("morvane-tabletki: " + reason), err)
                self.assertEqual(len(err.splitlines()), 2, err)


class Output(unittest.TestCase):
    def test_a_reader_that_stops_early_ends_the_program_quietly(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        # On Linux SIGPIPE ends it, as it ends the shell's own tools; on Windows the failed write does.
        quiet = 1 if len(PROGRAM) > 1 else -signal.SIGPIPE
        for args in (["compare", "1", "1", "1", "1"], ["--help"], ["compare", "1", "1", "1", "1", "--json"]):
            with self.subTest(args=args):
                reading, writing = os.pipe()
                os.close(reading)  # nobody will read: every write fails
                try:
                    result = subprocess.run(PROGRAM + args, env=env, stdout=writing, stderr=subprocess.PIPE,
                                            timeout=60)
                finally:
                    os.close(writing)
                self.assertEqual((result.returncode, result.stderr), (quiet, b""))

    def test_a_reader_that_takes_it_all_gets_it_all(self):
        for args in (["compare", "2147483647", "1", "1", "1", "--json"], ["--help"],
                     ["compare", "1", "1", "1", "1", "--spreadsheet"]):
            with self.subTest(args=args):
                status, out, err = run(args)
                self.assertEqual((status, err), (0, ""))
                self.assertTrue(out.endswith("\n"))
                if "--json" in args:
                    self.assertEqual(len(json.loads(out)["Rows"]), 15)

    def test_spreadsheet_csv_has_a_bom_and_splits_at_the_regional_list_separator(self):
        args = ["compare", "100", "3000", "300", "30"]
        for locale, option, delimiter in [("C.UTF-8", [], ","), ("ru_RU.UTF-8", [], ";"),
                                          ("C.UTF-8", ["--separator", ","], ";"),
                                          ("ru_RU.UTF-8", ["--separator", "."], ","),
                                          ("C.UTF-8", ["--separator", ";"], ",")]:
            with self.subTest(locale=locale, option=option):
                status, out, err = run(args + option + ["--spreadsheet"], locale)
                self.assertEqual((status, err), (0, ""))
                self.assertTrue(out.startswith("\ufeff"))
                self.assertEqual(out.count("\ufeff"), 1)
                self.assertNotIn("\n", out.replace("\r\n", ""))
                rfc = list(csv.reader(io.StringIO(run(args + option + ["--csv"], locale)[1], newline="")))
                sheet = list(csv.reader(io.StringIO(out[1:], newline=""), delimiter=delimiter, strict=True))
                # The cells are the CSV's; its headings are in the language, the CSV's always Russian.
                self.assertEqual(sheet[1:], rfc[1:])
                self.assertEqual(sheet[0], [shown(heading, "en") for heading in Compare.HEADER])
                self.assertEqual(rfc[0], Compare.HEADER)
                # Each record has exactly the columns of the header once split.
                self.assertEqual({len(line.split(delimiter)) for line in out[1:].splitlines()}, {len(rfc[0])})


class HelpAndVersion(unittest.TestCase):
    def test_help_describes_every_command_and_option(self):
        for args in (["--help"], ["-h"], ["calc", "--help"], ["compare", "1", "--help"]):
            with self.subTest(args=args):
                status, out, err = run(args)
                self.assertEqual((status, err), (0, ""))
                for word in ("calc ORE CRYSTAL COUNT SELL", "compare ORE CRYSTAL COUNT SELL", "--type",
                             "--blessed", "--separator", "--json", "--csv", "--version", "break-even",
                             "Exit status", "is not a valid integer value.", shown(RANGE_LINE[:-1], "en").split(" ")[0],
                             "--language LANG"):
                    self.assertIn(word, out)

    def test_help_lists_every_shot_type_with_its_index(self):
        out = run(["--help"])[1]
        listing = re.split(r"\n +Without it", out.split("in the window's list:\n")[1])[0]
        self.assertNotRegex(listing, r" \n|\s$")
        cells = [cell.split(" ", 1) for cell in re.split(r"\s{2,}", listing.strip())]
        self.assertEqual(cells, [[str(index), item] for index, item in enumerate(TYPES)])

    def check_samples(self, samples, where, language="en"):
        """Each sample is (command line, lines shown); the lines are the
        program's output, all of it or, before a last "...", its first lines."""
        self.assertGreaterEqual(len(samples), 3, where)
        for command, shown in samples:
            with self.subTest(where, command=command):
                words = shlex.split(command)
                self.assertEqual(words[0], "morvane-tabletki")
                for end in (">", "|"):
                    if end in words:
                        words = words[:words.index(end)]
                # A sample that chooses its language keeps it.
                status, out, err = run(words[1:], language=None if "--language" in words else language)
                self.assertEqual((status, err), (0, ""))
                lines = out.splitlines()
                if shown and shown[-1] == "...":
                    self.assertEqual(lines[:len(shown) - 1], shown[:-1])
                elif shown:
                    self.assertEqual(lines, shown)

    @staticmethod
    def samples(lines):
        found = []
        open_sample = False
        for line in lines:
            if line.startswith("$ morvane-tabletki "):
                found.append((line[len("$ "):], []))
                open_sample = True
            elif open_sample and line.strip():
                found[-1][1].append(line)
            else:
                open_sample = False  # a blank line ends the sample
        return found

    def test_help_samples_are_the_programs_output(self):
        for language, heading in (("en", "\nExamples"), ("ru", "\nПримеры")):
            with self.subTest(language=language):
                help_text = run(["--help"], language=language)[1]
                examples = help_text.split(heading)[1].splitlines()[1:]
                self.check_samples(self.samples([line[2:] for line in examples]), "--help", language)

    # Each manual page, by the language of its texts.
    MANUAL_PAGES = {"en": "morvane-tabletki.1", "ru": "morvane-tabletki.ru.1"}

    def test_manual_samples_are_the_programs_output(self):
        for language in LANGUAGES:
            page = self.manual_page(language)
            lines = []
            for block in re.findall(r"^\.EX\n(.*?)^\.EE$", page, re.S | re.M):
                text = block.replace("\\-", "-").replace("\\(aq", "'").replace("\\&", "")
                lines += text.splitlines() + [""]
            self.check_samples(self.samples(lines), f"manual page {language}", language)

    def test_help_lines_fit_80_columns(self):
        for language in LANGUAGES:
            for number, line in enumerate(run(["--help"], language=language)[1].splitlines(), 1):
                self.assertLessEqual(len(line), 80, f"{language} line {number}: {line}")

    def test_help_in_russian_has_the_same_options_and_the_window_texts_of_each_language(self):
        russian = run(["--help"], language="ru")[1]
        english = run(["--help"], language="en")[1]
        self.assertTrue(russian.startswith("Вызов: morvane-tabletki\n"), russian[:100])
        option = r"^  ((?:-\S+, )?--[a-z-]+(?: [A-Z]+)?)  "
        self.assertEqual(re.findall(option, russian, re.M), re.findall(option, english, re.M))
        # The captions it quotes are the ones each language's window and calc show.
        for language, text in (("ru", russian), ("en", english)):
            for caption in CAPTIONS:
                self.assertIn(f'"{shown(caption, language)}"', text, language)

    @classmethod
    def manual_page(cls, language):
        return (pathlib.Path(__file__).resolve().parents[2] / "packaging" / cls.MANUAL_PAGES[language]).read_text(
            encoding="utf-8")

    def test_manual_page_names_the_options_of_the_help(self):
        # The help's options come from the program's option table: each entry is
        # "  NAMES [VALUE]" in a column of its own.
        help_text = run(["--help"])[1]
        section = help_text.split("\nOptions (")[1].split("\n\n")[0]
        in_help = set()
        for names, value in re.findall(r"^  ((?:-\S+, )?--[a-z-]+)(?: ([A-Z]+))?  ", section, re.M):
            in_help.add((tuple(names.split(", ")), value))
        self.assertGreaterEqual(len(in_help), 8, section)
        # In the manual: ".TP" then ".B --name", ".BI --name \" VALUE\"" or ".BR -h \", \" --help".
        for language in LANGUAGES:
            page = self.manual_page(language).replace("\\-", "-")
            in_page = set()
            for line in re.findall(r"^\.TP\n(\.B[IR]? -.*)$", page, re.M):
                words = re.findall(r'-[\w-]+|"\s*[A-Z]+"', line)
                names = tuple(w for w in words if w.startswith("-"))
                value = "".join(w.strip('" ') for w in words if w.startswith('"'))
                in_page.add((names, value))
            self.assertEqual(in_page, in_help, language)

    def test_manual_page_lists_the_shot_types_and_the_value_after_equals(self):
        for language in LANGUAGES:
            page = self.manual_page(language).replace("\\-", "-")
            for index, item in enumerate(TYPES):
                self.assertTrue(re.search(rf"(?m)^\.IP {index}\b.*\n{re.escape(item)}$", page),
                                f"{language} {index} {item}")
            self.assertIn("--type=2", page)

    def test_version(self):
        status, out, err = run(["--version"])
        self.assertEqual((status, err), (0, ""))
        self.assertRegex(out, r"^morvane-tabletki \d+\.\d+(\.\d+)*\n$")


if __name__ == "__main__":
    arguments = sys.argv[1:]
    end = arguments.index("--") if "--" in arguments else len(arguments)
    PROGRAM[:] = arguments[:end]
    unittest.main(argv=sys.argv[:1] + arguments[end + 1:], verbosity=2)
