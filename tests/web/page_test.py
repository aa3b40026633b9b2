#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The browser edition in headless Chromium, driven by Selenium.

Usage: page_test.py SITE_DIR ONE_FILE_PAGE [unittest options]

Every check runs on the site (served on 127.0.0.1) and on the page in one
file (opened from disk); the service worker and the manifest only on the
site. TABLETKI_AXE names axe-core's axe.min.js for the accessibility checks.
"""
import base64
import itertools
import json
import re
import os
import subprocess
import sys
import time
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

ROOT = Path(__file__).resolve().parents[2]
SITE = FILE = None
RESULT_LABELS = ["Label11", "Label12", "Label17", "Label13", "Label14", "Label16"]
START_LABELS = ["0", "0", "0", "0", "Нет навара", "Нет исходных данных"]


def start_chromium(language="en-US", width=1280, height=900, app=None):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    options.add_argument("--headless=new")
    if app:
        options.add_argument(f"--app={app}")
    options.add_argument(f"--window-size={width},{height}")
    options.add_argument("--disable-gpu")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    # Headless Chromium takes its language from this preference, not from --lang.
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class Server:
    """The site on a free port of 127.0.0.1, until stopped."""

    def __init__(self, folder):
        self.process = subprocess.Popen(
            [sys.executable, str(ROOT / "web" / "serve.py"), str(folder), "0", "--quiet"],
            stdout=subprocess.PIPE,
            text=True,
        )
        self.url = self.process.stdout.readline().strip()

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.process.stdout.close()


def ui_texts(name):
    """Object name -> text of every widget in a Qt Designer file of the desktop windows."""
    tree = ElementTree.parse(ROOT / "ui" / name)
    texts = {}
    for widget in tree.iter("widget"):
        for prop in widget.findall("property"):
            string = prop.find("string")
            if prop.get("name") in ("text", "title", "windowTitle") and string is not None:
                texts[widget.get("name")] = string.text or ""
    return texts


def page_texts():
    """Name -> Russian text of each of the page's own texts, from web/page-texts.js."""
    marked = r'(\w+):\s*QT_TRANSLATE_NOOP\(\s*"page",\s*"((?:[^"\\]|\\.)*)"\s*\)'
    return {name: json.loads(f'"{text}"') for name, text in re.findall(marked, (ROOT / "web" / "page-texts.js").read_text())}


def catalogue(language):
    """(context, Russian text) -> the finished translation, from i18n/tabletki_LANGUAGE.ts."""
    texts = {}
    for context in ElementTree.parse(ROOT / "i18n" / f"tabletki_{language}.ts").getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") is None:
                texts[(context.findtext("name"), message.findtext("source"))] = translation.text or ""
    return texts


def ui_texts_in(name, language):
    """ui_texts in a language: a text the window takes from the core (notr) by the core's words."""
    translations = catalogue(language)
    tree = ElementTree.parse(ROOT / "ui" / name)
    context = tree.getroot().findtext("class")
    texts = {}
    for widget in tree.iter("widget"):
        for prop in widget.findall("property"):
            string = prop.find("string")
            if prop.get("name") in ("text", "title", "windowTitle") and string is not None:
                source = string.text or ""
                key = ("calc", source) if string.get("notr") == "true" else (context, source)
                texts[widget.get("name")] = translations.get(key, source)
    return texts


class PageCase(unittest.TestCase):
    """One target (the site or the one-file page) in one language."""

    language = "en-US"  # the browser's
    separator = "."
    target = "site"
    page_language = "ru"  # the page's, chosen by the link whatever the browser's

    @classmethod
    def setUpClass(cls):
        cls.server = Server(SITE) if cls.target == "site" else None
        cls.url = cls.server.url if cls.server else FILE.as_uri()
        cls.driver = start_chromium(cls.language)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        if cls.server:
            cls.server.stop()

    # --- driving the page ---

    def open(self, fragment="", language=None):
        """Opens the page in `language` (the class's page_language; "" for none in the link)."""
        language = self.page_language if language is None else language
        self.driver.get("about:blank")
        self.driver.get(self.url + (f"?lang={language}" if language else "") + fragment)
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready !== undefined")
        )

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def el(self, id_):
        return self.driver.find_element(By.ID, id_)

    def fill(self, ore, crystal, count, sell, index=-1, blessed=False):
        """Sets the fields as typed text (values set by script keep NULs and lone surrogates)."""
        self.js(
            """const [values, index, blessed] = arguments;
            values.forEach((v, i) => (document.getElementById('Edit' + (i + 1)).value = v));
            document.querySelectorAll('#RadioGroup1 input').forEach((r, i) => (r.checked = i === index));
            document.getElementById('CheckBox1').checked = blessed;""",
            [ore, crystal, count, sell],
            index,
            blessed,
        )

    def press(self):
        self.el("Button1").click()

    def labels(self):
        return self.js("return arguments[0].map((id) => document.getElementById(id).textContent)", RESULT_LABELS)

    def active_id(self):
        return self.js("return document.activeElement && document.activeElement.id")

    def stop(self):
        """The focused control by its id, a link of the language switch as lang=CODE."""
        return self.js("const e = document.activeElement; return e.dataset.language ? `lang=${e.dataset.language}` : e.id")

    def wait(self, condition, what):
        try:
            WebDriverWait(self.driver, 10).until(lambda d: condition())
        except TimeoutException:
            self.fail(f"timed out waiting for {what}")

    def key(self, *keys):
        self.driver.switch_to.active_element.send_keys(*keys)

    def local(self, text):
        return text.replace(".", self.separator)


class WindowChecks:
    """The main window, its three outcomes, its dialogs and keyboard; on every target."""

    def test_start_state(self):
        self.open()
        self.assertEqual(self.labels(), START_LABELS)
        self.assertEqual([self.el(f"Edit{i}").get_attribute("value") for i in range(1, 5)], ["", "", "", "0"])
        self.assertEqual(self.js("return [...document.querySelectorAll('#RadioGroup1 input:checked')].length"), 0)
        self.assertFalse(self.el("CheckBox1").is_selected())
        self.assertEqual(self.active_id(), "Edit1")
        self.assertEqual(self.driver.title, "Morvane II: Расчёт таблеток")

    def test_worked_examples_with_the_regional_separator(self):
        self.open()
        self.assertEqual(
            self.js("return new Intl.NumberFormat(navigator.languages).formatToParts(1.5)"
                    ".find(p => p.type === 'decimal').value"),
            self.separator,
        )
        cases = [
            ("SpS D-grade", ("100", "200", "1000", "10", 0, False), ["5", "30", "10", "5000", "5000", "Иди банчить"]),
            ("Blessed SpS D-grade", ("100", "200", "1000", "10", 0, True),
             ["12", "80", "20", "12000", "-2000", "Игрок болен"]),
            ("SS C-grade, one shot", ("1", "1", "1", "0", 6, False),
             ["0.02", "0.0166666666666667", "0.00333333333333333", "0.02", "-0.02", "Игрок болен"]),
            ("extended rounding decides the verdict", ("100", "3000", "300", "30", 2, False),
             ["30", "30", "2", "9000", "-1.06581410364015E-12", "Игрок болен"]),
            ("hexadecimal and leading spaces, nothing selected", ("  $7FFFFFFF", "x1", "0X7fffffff", " 2147483647", -1, True),
             ["0", "0", "0", "0", "4.61168601413242E18", "Иди банчить"]),
            ("empty selling price", ("1", "1", "1", "", -1, False), ["0", "0", "0", "0", "0", "Это несерьёзно"]),
        ]
        for name, inputs, want in cases:
            with self.subTest(name):
                self.fill(*inputs)
                self.press()
                self.wait(lambda: self.labels()[:5] != START_LABELS[:5] or want[:5] == START_LABELS[:5], "results")
                self.assertEqual(self.labels(), [self.local(w) for w in want])

    def test_failures_change_no_result(self):
        self.open()
        self.fill("100", "200", "1000", "10", 0)
        self.press()
        self.wait(lambda: self.labels()[0] == "5", "the first result")
        shown = self.labels()
        for name, inputs, dialog in [
            ("conversion", ("100", "2O0", "1000", "10", 0), "MessageBox"),
            ("range", ("0", "200", "1000", "10", 0), "Er"),
        ]:
            with self.subTest(name):
                self.fill(*inputs)
                self.press()
                self.wait(lambda: self.el(dialog).get_attribute("open") is not None, dialog)
                self.assertEqual(self.labels(), shown)
                self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "#CompareRows tr")), 15)
                self.js("document.getElementById(arguments[0]).close()", dialog)

    def message_after_press(self, ore_expression):
        """The message for an ore text given as a script expression (WebDriver cannot carry a lone surrogate)."""
        self.fill("", "1", "1", "1", 0)
        self.js(f"document.getElementById('Edit1').value = {ore_expression}")
        self.press()
        self.wait(lambda: self.js("return document.getElementById('MessageBox').open"), "the message box")
        return self.js("return document.getElementById('MessageBoxText').textContent")

    def test_message_box_shows_the_core_message_with_its_full_stop(self):
        self.open()
        cases = [
            ("empty field", "''", "'' is not a valid integer value."),
            ("trailing space", "'12 '", "'12 ' is not a valid integer value."),
            ("NUL inside", "'7\\u00001'", "'7\u00001' is not a valid integer value."),
            ("lone surrogate, as the desktop encodes it", "'7' + String.fromCharCode(0xD800) + '1'",
             "'7?1' is not a valid integer value."),
            ("a pair stays one character", "'7\\uD83D\\uDE00'", "'7\U0001F600' is not a valid integer value."),
            ("markup stays text", "'<img src=x onerror=alert(1)><b>1</b>'",
             "'<img src=x onerror=alert(1)><b>1</b>' is not a valid integer value."),
        ]
        for name, text, want in cases:
            with self.subTest(name):
                self.assertEqual(self.message_after_press(text), want)
                self.assertEqual(self.js("return document.querySelectorAll('#MessageBox img, #MessageBox b').length"), 0)
                self.el("MessageBoxOK").click()

    def test_typed_markup_shows_literally(self):
        self.open()
        markup = "<b>7</b><script>document.title='x'</script>"
        self.el("Edit1").send_keys(markup)
        self.press()
        self.wait(lambda: self.js("return document.getElementById('MessageBox').open"), "the message box")
        self.assertEqual(self.el("MessageBoxText").get_attribute("textContent"), f"'{markup}' is not a valid integer value.")
        self.assertEqual(self.js("return document.querySelectorAll('#MessageBox b, #MessageBox script').length"), 0)
        self.assertEqual(self.driver.title, "Morvane II: Расчёт таблеток")

    def test_message_box_is_modal_and_closes_by_each_key(self):
        self.open()
        for name, close in [
            ("Enter", lambda: self.key(Keys.ENTER)),
            ("Space", lambda: self.key(Keys.SPACE)),
            ("Escape", lambda: self.key(Keys.ESCAPE)),
            ("its button", lambda: self.el("MessageBoxOK").click()),
        ]:
            with self.subTest(name):
                self.el("Button1").click()
                self.wait(lambda: self.js("return document.getElementById('MessageBox').open"), "the message box")
                box = self.el("MessageBox")
                self.assertEqual(box.get_attribute("role"), "alertdialog")
                self.assertTrue(self.js("return document.getElementById('MessageBox').matches(':modal')"))
                self.assertEqual(self.active_id(), "MessageBoxOK")
                close()
                self.wait(lambda: not self.js("return document.getElementById('MessageBox').open"), "the box to close")
                self.assertEqual(self.active_id(), "Button1")

    def test_small_windows_are_not_modal_and_come_to_the_front(self):
        self.open()
        z = lambda id_: int(self.js("return Number(document.getElementById(arguments[0]).style.zIndex)", id_))
        is_open = lambda id_: self.js("return document.getElementById(arguments[0]).open", id_)

        self.fill("1", "1", "0", "0", 3)
        self.press()
        self.wait(lambda: is_open("Er"), "the input error window")
        self.assertFalse(self.js("return document.getElementById('Er').matches(':modal')"))
        self.assertEqual(self.active_id(), "ErButton1")
        er = ui_texts("Error.ui")
        self.assertEqual(self.el("ErCaption").text, er["Er"])

        # The main window stays usable: type, and open the other window beside it.
        self.el("Edit3").click()
        self.el("Edit3").send_keys(Keys.CONTROL, "a")
        self.el("Edit3").send_keys("5")
        self.assertEqual(self.el("Edit3").get_attribute("value"), "5")
        self.el("Button3").click()
        self.assertTrue(is_open("About") and is_open("Er"))
        self.assertGreater(z("About"), z("Er"))
        self.assertEqual(self.active_id(), "AboutButton1")

        # A second out-of-range press brings the open window forward; there is still one.
        self.fill("1", "1", "0", "0", 3)
        self.press()
        self.assertGreater(z("Er"), z("About"))
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "dialog[open]#Er")), 1)
        self.assertEqual(self.active_id(), "ErButton1")

        # Each gives the focus back to the control of the main window that had it last.
        self.key(Keys.ENTER)
        self.assertFalse(is_open("Er"))
        self.assertEqual(self.active_id(), "Button1")
        self.el("Edit2").click()
        self.el("AboutButton1").click()
        self.assertFalse(is_open("About"))
        self.assertEqual(self.active_id(), "Edit2")

    def test_small_windows_move_by_mouse_within_the_viewport(self):
        self.open()
        self.fill("0", "1", "1", "1")
        self.press()
        self.wait(lambda: self.js("return document.getElementById('Er').open"), "the input error window")
        box = lambda: self.js("const r = document.getElementById('Er').getBoundingClientRect();"
                              "return [r.left, r.top, r.right, r.bottom, innerWidth, innerHeight]")
        before = box()
        title = self.el("ErCaption")
        ActionChains(self.driver).click_and_hold(title).move_by_offset(-30, -50).release().perform()
        after = box()
        self.assertAlmostEqual(after[0], before[0] - 30, delta=1)
        self.assertAlmostEqual(after[1], before[1] - 50, delta=1)
        # Held by the middle of its title, pulled to the viewport's corner: the window stops at the edges.
        centre = self.js("const r = arguments[0].getBoundingClientRect(); return [(r.left + r.right) / 2, (r.top + r.bottom) / 2]", title)
        ActionChains(self.driver).click_and_hold(title).move_by_offset(1 - centre[0], 1 - centre[1]).release().perform()
        self.assertEqual(box()[:2], [0, 0])
        # The button inside the window still closes it; a press on the title bar does not.
        self.assertTrue(self.js("return document.getElementById('Er').open"))

    def test_closing_a_window_gives_the_focus_back_to_the_last_control(self):
        self.open()
        is_open = lambda id_: self.js("return document.getElementById(arguments[0]).open", id_)
        for name, opener, typed_in, close, want in [
            ("its button, typing on meanwhile", "Button1", "Edit3", lambda: self.el("ErButton1").click(), "Edit3"),
            ("its close box, typing on meanwhile", "Button1", "Edit2",
             lambda: self.el("Er").find_element(By.CLASS_NAME, "closebox").click(), "Edit2"),
            ("Escape, straight away", "Button1", None, lambda: self.key(Keys.ESCAPE), "Button1"),
            ("the about window's close box", "Button3", "Edit4",
             lambda: self.el("About").find_element(By.CLASS_NAME, "closebox").click(), "Edit4"),
            ("the about window, Escape", "Button3", None, lambda: self.key(Keys.ESCAPE), "Button3"),
        ]:
            with self.subTest(name):
                dialog = "Er" if opener == "Button1" else "About"
                self.fill("0", "1", "1", "1")
                self.el(opener).click()
                self.wait(lambda: is_open(dialog), dialog)
                if typed_in:
                    self.el(typed_in).click()
                    self.key("7")
                close()
                self.assertFalse(is_open(dialog))
                self.assertEqual(self.active_id(), want)

    def test_screen_reader_hears_the_results_once_per_press(self):
        self.open()
        self.js("""window.heard = [];
            new MutationObserver(() => { const t = document.getElementById('Announce').textContent;
                                         if (t) heard.push(t); })
              .observe(document.getElementById('Announce'), {childList: true, characterData: true, subtree: true});""")
        region = self.el("Announce")
        self.assertEqual(region.get_attribute("aria-live"), "polite")
        self.fill("100", "200", "1000", "10", 0)
        for presses in (1, 2):
            self.press()
            self.wait(lambda: len(self.js("return heard")) == presses, f"announcement {presses}")
        heard = self.js("return heard")
        # The same results pressed twice are heard twice, each time every caption with its value.
        self.assertEqual(heard[0], heard[1])
        self.assertEqual(heard[0],
                         "Себестоимость одной таблетки, аден: 5. Ресурсов надо: 30 руды, 10 кристаллов. "
                         "Стоимость всех таблеток, аден: 5000. Навар, аден: 5000. Диагноз: Иди банчить")
        # A failure changes no result, and says none.
        self.fill("0", "200", "1000", "10", 0)
        self.press()
        self.wait(lambda: self.js("return document.getElementById('Er').open"), "the input error window")
        self.js("document.getElementById('Er').close()")
        self.assertEqual(len(self.js("return heard")), 2)

    def test_input_error_window_is_described_by_its_text(self):
        self.open()
        self.fill("0", "1", "1", "1")
        self.press()
        self.wait(lambda: self.js("return document.getElementById('Er').open"), "the input error window")
        # What the accessibility tree gives a screen reader, not only the attribute.
        node = self.driver.execute_cdp_cmd("DOM.getDocument", {})
        er = self.driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": node["root"]["nodeId"], "selector": "#Er"})
        tree = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree",
                                           {"nodeId": er["nodeId"], "fetchRelatives": False})
        dialog = tree["nodes"][0]
        self.assertEqual(dialog["role"]["value"], "dialog")
        self.assertEqual(dialog["name"]["value"], "Ошибка ввода данных")
        self.assertEqual(dialog["description"]["value"],
                         "Данные введены некорректно. Заряжай мозги! Hint: Попробуй Nuts или никелевые аккумуляторы "
                         "Неустранимая ошибка в головном мозге пользователя.")

    def test_static_texts_are_the_desktop_windows(self):
        self.open()
        # Object name in a .ui file -> the page's element; the small windows' ids carry their form's name.
        special = {"Form1": "Form1Caption", "Er": "ErCaption", "About": "AboutCaption",
                   "CheckBox1": "CheckBox1Label"}
        for ui, prefix in {"tabletki.ui": "", "Error.ui": "Er", "Info.ui": "About"}.items():
            for name, text in ui_texts(ui).items():
                with self.subTest(f"{ui} {name}"):
                    shown = self.js(
                        """const [id, name] = arguments;
                        const e = name === 'RadioGroup1' ? document.querySelector('#RadioGroup1 legend')
                                                         : document.getElementById(id);
                        return e === null ? null : (e instanceof HTMLInputElement ? e.value : e.textContent.trim());""",
                        special.get(name, prefix + name),
                        name,
                    )
                    self.assertEqual(shown, text)

    def test_clear_keeps_the_results(self):
        self.open()
        self.fill("100", "200", "1000", "10", 4, True)
        self.press()
        self.wait(lambda: self.labels()[0] != "0", "the results")
        shown = self.labels()
        self.el("Button4").click()
        self.assertEqual([self.el(f"Edit{i}").get_attribute("value") for i in range(1, 5)], ["", "", "", "0"])
        self.assertEqual(self.js("return document.querySelectorAll('#RadioGroup1 input:checked').length"), 0)
        self.assertFalse(self.el("CheckBox1").is_selected())
        self.assertEqual(self.labels(), shown)

    def test_keyboard(self):
        self.open()
        with self.subTest("tab order"):
            order = []
            for _ in range(10):
                self.key(Keys.TAB)
                order.append(self.stop())
            # The quit button is not shown in a browser tab, and an unselected type list takes no Tab; the
            # language switch above the window comes after the window's stops, before the first field again.
            self.assertEqual(order, ["Edit2", "Edit3", "Edit4", "Button1", "CheckBox1", "Button3", "Button4",
                                     "lang=ru", "lang=en", "Edit1"])
            for want in ("lang=en", "lang=ru", "Button4"):
                self.key(Keys.SHIFT, Keys.TAB)
                self.assertEqual(self.stop(), want)
        with self.subTest("the type list through its selected item only"):
            self.el("RadioGroup1Item3").click()
            for start, keys, want in [("Button4", (Keys.TAB,), "RadioGroup1Item3"),
                                      ("RadioGroup1Item3", (Keys.TAB,), "lang=ru"),
                                      ("Edit1", (Keys.SHIFT, Keys.TAB), "lang=en"),
                                      ("RadioGroup1Item3", (Keys.SHIFT, Keys.TAB), "Button4")]:
                self.js("document.getElementById(arguments[0]).focus()", start)
                self.key(*keys)
                self.assertEqual(self.stop(), want, f"{start} {keys!r}")
            self.js("document.querySelector('#Languages a[lang=en]').focus()")
            self.key(Keys.SHIFT, Keys.TAB)
            self.key(Keys.SHIFT, Keys.TAB)
            self.assertEqual(self.stop(), "RadioGroup1Item3", "back from the switch to the selected type")
            self.el("Button4").click()
            self.js("document.getElementById('Button4').focus()")
            self.key(Keys.TAB)
            self.assertEqual(self.stop(), "lang=ru", "cleared, the list takes no Tab again")
        with self.subTest("with the comparison shown, its share button is the window's next stop"):
            self.fill("100", "200", "1000", "10", -1)
            self.press()
            self.wait(lambda: self.el("Compare").is_displayed(), "the comparison")
            self.js("document.getElementById('Button4').focus()")
            order = []
            for _ in range(4):
                self.key(Keys.TAB)
                order.append(self.stop())
            self.assertEqual(order, ["Share", "lang=ru", "lang=en", "Edit1"])
            for want in ("lang=en", "lang=ru", "Share", "Button4"):
                self.key(Keys.SHIFT, Keys.TAB)
                self.assertEqual(self.stop(), want)
            self.open()
        with self.subTest("arrows move between the buttons and the check box in tab order"):
            for start, key, want in [("Button1", Keys.ARROW_RIGHT, "CheckBox1"), ("Button1", Keys.ARROW_LEFT, "Edit4"),
                                     ("CheckBox1", Keys.ARROW_DOWN, "Button3"), ("Button3", Keys.ARROW_UP, "CheckBox1")]:
                self.js("document.getElementById(arguments[0]).focus()", start)
                self.key(key)
                self.assertEqual(self.active_id(), want, f"{start} {key!r}")
        with self.subTest("arrows in the type list select"):
            self.js("document.getElementById('RadioGroup1Item9').focus()")
            self.key(Keys.SPACE)
            self.key(Keys.ARROW_DOWN)
            self.assertEqual(self.active_id(), "RadioGroup1Item0")
            self.assertTrue(self.el("RadioGroup1Item0").is_selected())
            # With a selection, the type list is the stop after the last button, and arrows from there wrap onto it.
            self.js("document.getElementById('Button4').focus()")
            self.key(Keys.ARROW_RIGHT)
            self.assertEqual(self.active_id(), "RadioGroup1Item0")
        with self.subTest("Enter presses a focused button and nothing else"):
            self.fill("100", "200", "1000", "10", 0)
            self.el("Edit4").click()
            self.key(Keys.ENTER)
            self.assertEqual(self.labels(), START_LABELS)
            self.js("document.getElementById('Button1').focus()")
            self.key(Keys.ENTER)
            self.wait(lambda: self.labels()[0] == "5", "Enter to calculate")
            self.js("document.getElementById('Button4').focus()")
            self.key(Keys.ENTER)
            self.assertEqual(self.el("Edit1").get_attribute("value"), "")
        with self.subTest("Space toggles the check box"):
            self.js("document.getElementById('CheckBox1').focus()")
            self.key(Keys.SPACE)
            self.assertTrue(self.el("CheckBox1").is_selected())

    def test_comparison_table(self):
        self.driver.set_window_size(1280, 900)
        self.open()
        self.assertFalse(self.el("Compare").is_displayed())
        self.fill("100", "3000", "300", "30")
        self.press()
        self.wait(lambda: self.el("Compare").is_displayed(), "the comparison")
        table = self.js(
            """const t = document.querySelector('#Compare table');
            return {caption: t.caption && t.caption.textContent,
                    head: [...t.tHead.rows[0].cells].map(c => [c.tagName, c.scope, c.textContent]),
                    rows: [...t.tBodies[0].rows].map(r => [...r.cells].map(c => c.textContent)),
                    rowHeads: [...t.tBodies[0].rows].map(r => r.cells[0].tagName + ':' + r.cells[0].scope),
                    align: [...t.tBodies[0].rows[0].cells].map(c => getComputedStyle(c).textAlign)};"""
        )
        # Texts to the left, numbers to the right, as the core marks its columns.
        self.assertEqual(table["align"], ["left", "left"] + ["right"] * 5 + ["left", "right"])
        self.assertTrue(table["caption"])
        self.assertEqual([h[:2] for h in table["head"]], [["TH", "col"]] * 9)
        self.assertEqual(set(table["rowHeads"]), {"TH:row"})
        rows = table["rows"]
        # Ten types and the Blessed form of each of the five Spiritshots.
        self.assertEqual(len(rows), 15)
        self.assertEqual(sorted((r[0], r[1]) for r in rows),
                         sorted([(t, "нет") for t in self.shot_items()] + [(t, "да") for t in self.shot_items()[:5]]))
        profits = [float(r[6].replace(self.separator, ".")) for r in rows]
        self.assertEqual(profits, sorted(profits, reverse=True))
        self.assertEqual(rows[0], [self.local(c) for c in
                                   ["SS C-grade", "нет", "11.6666666666667", "5", "1", "3500", "5500", "Иди банчить", "12"]])
        spsb = next(r for r in rows if r[:2] == ["SpS B-grade", "нет"])
        self.assertEqual([spsb[6], spsb[8]], [self.local("-1.06581410364015E-12"), "31"])
        # Its own type's row says what the window says.
        self.fill("100", "3000", "300", "30", 2)
        self.press()
        self.wait(lambda: self.labels()[0] != "0", "the results")
        self.assertEqual(spsb[2:8], self.labels())

    def shot_items(self):
        return self.js("return [...document.querySelectorAll('#RadioGroup1 label')].map(l => l.textContent)")

    def test_link_repeats_a_calculation(self):
        self.open()
        self.fill(" $64", "200", "1000", "10", 0, True)
        self.press()
        self.wait(lambda: self.labels()[0] != "0", "the results")
        shown = self.labels()
        link = self.driver.current_url
        self.assertEqual(link.split("#", 1)[1], "ore=%20%2464&crystal=200&count=1000&sell=10&type=0&blessed=1")
        self.open("#" + link.split("#", 1)[1])
        self.assertEqual([self.el(f"Edit{i}").get_attribute("value") for i in range(1, 5)], [" $64", "200", "1000", "10"])
        self.assertTrue(self.el("RadioGroup1Item0").is_selected() and self.el("CheckBox1").is_selected())
        self.wait(lambda: self.labels() == shown, "the link's results")

    def test_link_from_a_stranger(self):
        valid = "ore=1&crystal=1&count=1&sell=1&type=5&blessed=0"
        malformed = [
            ("no fragment", ""),
            ("a key missing", "ore=1&crystal=1&count=1&sell=1&type=5"),
            ("a key twice", "ore=1&ore=1&count=1&sell=1&type=5&blessed=0"),
            ("an unknown key", valid + "&x=1"),
            ("type out of the list", valid.replace("type=5", "type=10")),
            ("type not a number", valid.replace("type=5", "type=%205")),
            ("blessed not a flag", valid.replace("blessed=0", "blessed=true")),
            ("broken escape", valid.replace("ore=1", "ore=%E0%A4")),
            ("a value longer than the field", valid.replace("ore=1", "ore=" + "1" * 32768)),
            ("oversized", valid + "&" * 1_800_000),
        ]
        for name, fragment in malformed:
            with self.subTest(name):
                self.open("#" + fragment if fragment else "")
                self.assertEqual(self.labels(), START_LABELS)
                self.assertEqual([self.el(f"Edit{i}").get_attribute("value") for i in range(1, 5)], ["", "", "", "0"])
                self.assertFalse(self.js("return [...document.querySelectorAll('dialog')].some(d => d.open)"))
        with self.subTest("markup in a link stays text"):
            self.open("#" + valid.replace("ore=1", "ore=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E"))
            self.assertEqual(self.el("Edit1").get_attribute("value"), "<img src=x onerror=alert(1)>")
            self.wait(lambda: self.js("return document.getElementById('MessageBox').open"), "the message box")
            self.assertEqual(self.el("MessageBoxText").get_attribute("textContent"),
                             "'<img src=x onerror=alert(1)>' is not a valid integer value.")
            self.assertEqual(self.js("return document.querySelectorAll('body img:not(.titleicon)').length"), 0)
        with self.subTest("a full field's worth is taken"):
            long_text = " " * 32765 + "12"
            self.open("#" + valid.replace("ore=1", "ore=" + "%20" * 32765 + "12"))
            self.assertEqual(self.el("Edit1").get_attribute("value"), long_text)
            self.wait(lambda: self.labels()[0] != "0", "the results")

    def test_keeps_nothing(self):
        self.open()
        self.fill("100", "200", "1000", "10", 0)
        self.press()
        self.wait(lambda: self.labels()[0] == "5", "the results")
        stored = self.driver.execute_async_script(
            """const done = arguments[0];
            indexedDB.databases().then(dbs => done([document.cookie, localStorage.length, sessionStorage.length, dbs.length]));"""
        )
        self.assertEqual(stored, ["", 0, 0, 0])

    def test_no_request_after_loading(self):
        self.open()
        if self.target == "site":
            self.driver.execute_async_script("navigator.serviceWorker.ready.then(() => arguments[0]())")
        self.driver.get_log("performance")  # what loading asked for
        self.fill("100", "200", "1000", "10", 0)
        self.press()
        self.wait(lambda: self.labels()[0] == "5", "the results")
        self.el("Button3").click()
        self.el("AboutButton1").click()
        self.fill("0", "1", "1", "1")
        self.press()
        self.el("ErButton1").click()
        self.el("Button1").click()
        self.fill("", "1", "1", "1")
        self.press()
        self.el("MessageBoxOK").click()
        self.el("Button4").click()
        requests = [
            json.loads(entry["message"])["message"]["params"].get("request", {}).get("url")
            for entry in self.driver.get_log("performance")
            if json.loads(entry["message"])["message"]["method"] == "Network.requestWillBeSent"
        ]
        self.assertEqual(requests, [])

    def test_no_security_policy_violation(self):
        self.open()
        self.js("window.violations = []; document.addEventListener('securitypolicyviolation', e => violations.push(e.violatedDirective))")
        self.fill("100", "200", "1000", "10", 0)
        self.press()
        self.wait(lambda: self.labels()[0] == "5", "the results")
        self.el("Button3").click()
        logs = [e["message"] for e in self.driver.get_log("browser") if "Content Security Policy" in e["message"]]
        self.assertEqual(logs, [])
        self.assertEqual(self.js("return window.violations"), [])
        policy = self.js("return document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
        directives = dict((d.split()[0], d.split()[1:]) for d in policy.split(";") if d.strip())
        self.assertEqual(directives["default-src"], ["'none'"])
        for source in directives["script-src"]:
            self.assertRegex(source, r"^('self'|'wasm-unsafe-eval'|'sha256-[A-Za-z0-9+/=]+')$")
        self.assertNotIn("unsafe-inline", policy)
        self.assertNotIn("'unsafe-eval'", policy)
        self.assertNotRegex(policy, r"https?:|\*")

    def test_accessibility(self):
        axe = Path(os.environ["TABLETKI_AXE"]).read_text()
        states = [
            ("at start", lambda: None),
            ("with results", lambda: (self.fill("100", "3000", "300", "30", 2), self.press(),
                                      self.wait(lambda: self.el("Compare").is_displayed(), "the comparison"))),
            ("the link shown to copy by hand", lambda: (
                self.js("navigator.share = undefined; navigator.clipboard.writeText = () => Promise.reject(new Error('no'))"),
                self.el("Share").click(), self.wait(lambda: self.el("ShareLink").is_displayed(), "the link"))),
            ("both small windows open", lambda: (self.fill("0", "1", "1", "1"), self.press(),
                                                 self.js("document.getElementById('Button3').click()"))),
            ("message box", lambda: (self.js("document.querySelectorAll('dialog').forEach(d => d.close())"),
                                     self.fill("x", "1", "1", "1"), self.press())),
        ]
        for (width, height), scheme in itertools.product([(1280, 900), (360, 740)], ["light", "dark"]):
            self.driver.set_window_size(width, height)
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                        {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
            self.open()
            # The scheme is really the one asked for: the page and the window dark, the verdict's caption red.
            colours = self.js("""const rgb = (e, p) => getComputedStyle(e)[p].match(/[0-9.]+/g).slice(0, 3).map(Number);
                return [rgb(document.documentElement, 'backgroundColor'), rgb(document.getElementById('Form1'), 'backgroundColor'),
                        rgb(document.getElementById('Label15'), 'color')]""")
            dark = [sum(c) / 3 < 80 for c in colours[:2]]
            self.assertEqual(dark, [scheme == "dark"] * 2, f"{scheme}: {colours}")
            red, green, blue = colours[2]
            self.assertGreater(red, 2 * max(green, blue, 40), f"the verdict caption's colour in {scheme}")
            for name, enter in states:
                with self.subTest(f"{name}, {width} px, {scheme}"):
                    enter()
                    self.js(axe)
                    result = self.driver.execute_async_script(
                        """const done = arguments[0];
                        axe.run(document, {runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice']})
                          .then(r => done(r.violations.map(v => [v.id, v.nodes.map(n => n.target.join(' '))])))"""
                    )
                    self.assertEqual(result, [])
        self.driver.set_window_size(1280, 900)
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})


class LayoutChecks:
    """How the window fits the screen it is on."""

    def overflowing(self):
        """Elements whose text does not fit their box, and the page's sideways overflow."""
        return self.js(
            """const bad = [];
            for (const e of document.querySelectorAll('#Form1 *, #Compare *')) {
              // The column headers are kept for screen readers only when the table is a list of cards.
              if (e.offsetParent === null || e.closest('thead, .announce')) continue;
              if (e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflowX !== 'visible') bad.push(e.id || e.tagName);
              const r = e.getBoundingClientRect();
              if (r.right > document.documentElement.clientWidth + 0.5) bad.push((e.id || e.tagName) + ' beyond the right edge');
            }
            if (document.documentElement.scrollWidth > document.documentElement.clientWidth) bad.push('page scrolls sideways');
            return bad;"""
        )

    def rect(self, id_):
        return self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return {l: r.left, t: r.top, r: r.right, b: r.bottom, w: r.width, h: r.height}", id_)

    def calculate_long_numbers(self):
        self.fill("2147483647", "2147483647", "2147483647", "0", 9, False)
        self.press()
        self.wait(lambda: self.labels()[0] != "0", "the results")

    def test_desktop_arrangement(self):
        self.driver.set_window_size(1280, 900)
        # The first face the style sheet asks for, and a wider free one a system may have instead.
        for face in ("Liberation Sans", "DejaVu Sans"):
            with self.subTest(face):
                self.open()
                self.js("document.documentElement.style.fontFamily = arguments[0]", face)
                self.assertTrue(self.js("return document.fonts.check('14px \"' + arguments[0] + '\"')", face))
                self.check_desktop_arrangement()

    def check_desktop_arrangement(self):
        self.calculate_long_numbers()
        group, edit, bevel, b1, b2_hidden = (self.rect("RadioGroup1"), self.rect("Edit1"), self.rect("Bevel1"),
                                             self.rect("Button1"), self.el("Button2").is_displayed())
        self.assertLess(group["r"], self.rect("Label1")["l"])
        self.assertLess(self.rect("Label1")["r"], edit["l"])
        self.assertLess(edit["r"], bevel["l"])
        self.assertGreater(b1["t"], self.rect("Edit4")["b"])
        self.assertFalse(b2_hidden)
        for a, b in [("Label1", "Edit1"), ("Label4", "Edit4")]:
            self.assertLess(abs((self.rect(a)["t"] + self.rect(a)["b"]) - (self.rect(b)["t"] + self.rect(b)["b"])), 4)
        self.assertEqual(self.overflowing(), [])

    def test_narrow_layout(self):
        for width in (320, 360, 414):
            with self.subTest(f"{width} px"):
                self.driver.set_window_size(width, 740)
                self.open()
                self.calculate_long_numbers()
                self.assertEqual(self.overflowing(), [])
                # One column: each field under its caption, the type list above them.
                self.assertGreater(self.rect("Edit1")["t"], self.rect("Label1")["b"] - 1)
                self.assertGreater(self.rect("Label1")["t"], self.rect("RadioGroup1")["b"] - 1)
                sizes = self.js(
                    """return [...document.querySelectorAll('#Form1 button, #Form1 input[type=text], #RadioGroup1 label, #CheckBox1Label, dialog button, #Share')]
                    .filter(e => e.offsetParent !== null).map(e => [e.id || e.textContent, e.getBoundingClientRect().width, e.getBoundingClientRect().height])"""
                )
                for name, w, h in sizes:
                    self.assertGreaterEqual(min(w, h), 44, name)
                # The small windows' buttons, and the message box's.
                self.fill("0", "1", "1", "1")
                self.press()
                self.js("document.getElementById('Button3').click()")
                self.wait(lambda: self.js("return document.getElementById('About').open"), "the about window")
                sizes = self.js("""return [...document.querySelectorAll('dialog[open] button')]
                    .map(e => [e.id || e.className, e.getBoundingClientRect().width, e.getBoundingClientRect().height])""")
                self.assertEqual(len(sizes), 4)  # each window's button and close box
                for name, w, h in sizes:
                    self.assertGreaterEqual(min(w, h), 44, name)
                self.js("document.querySelectorAll('dialog').forEach(d => d.close())")
                self.fill("", "1", "1", "1")
                self.press()
                self.wait(lambda: self.js("return document.getElementById('MessageBox').open"), "the message box")
                self.assertGreaterEqual(min(self.rect("MessageBoxOK")["w"], self.rect("MessageBoxOK")["h"]), 44)
                self.el("MessageBoxOK").click()
                modes = self.js("return [...document.querySelectorAll('#Form1 input[type=text]')].map(e => e.inputMode + ' ' + e.maxLength)")
                self.assertEqual(set(modes), {"numeric 32767"})
        self.driver.set_window_size(1280, 900)

    def viewport_width(self, width, height=900):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def test_one_column_and_cards_only_where_the_window_and_table_do_not_fit(self):
        one_column = lambda: self.rect("Edit1")["l"] < self.rect("Label1")["r"]
        cards = lambda: self.js("return getComputedStyle(document.querySelector('#Compare tr')).display") == "block"
        try:
            for width, want_one_column, want_cards in [(787, True, True), (788, False, True),
                                                       (1081, False, True), (1082, False, False)]:
                with self.subTest(f"{width} px"):
                    self.viewport_width(width)
                    self.open()
                    self.calculate_long_numbers()
                    self.assertEqual((one_column(), cards()), (want_one_column, want_cards))
                    # Where the window is kept whole, it fits: nothing cut, no sideways scrolling.
                    self.assertEqual(self.overflowing(), [])
        finally:
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_print_is_one_page_of_results_and_table(self):
        self.driver.set_window_size(1280, 900)
        for width in (1280, 360):
            with self.subTest(f"printed from {width} px"):
                self.viewport_width(width)
                self.open()
                self.calculate_long_numbers()
                self.js("document.getElementById('Button3').click()")
                self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
                shown = self.js("""return Object.fromEntries(['Button1', 'Button3', 'Button4', 'Share', 'About', 'Edit1', 'Bevel1',
                                   'RadioGroup1', 'CompareRows'].map(id => [id, document.getElementById(id).checkVisibility()]))""")
                self.assertEqual(shown, {"Button1": False, "Button3": False, "Button4": False, "Share": False,
                                         "About": False, "Edit1": True, "Bevel1": True, "RadioGroup1": True,
                                         "CompareRows": True})
                self.assertEqual(self.js("return getComputedStyle(document.querySelector('#Compare tr')).display"),
                                 "table-row")
                self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
                pdf = base64.b64decode(self.driver.execute_cdp_cmd(
                    "Page.printToPDF", {"preferCSSPageSize": True, "printBackground": True})["data"])
                self.assertEqual(len(re.findall(rb"/Type\s*/Page(?![s\w])", pdf)), 1)
                self.assertRegex(pdf, rb"/MediaBox \[0 0 59[45][.0-9]* 84[12]")  # A4: 595 x 842 points
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_zoom_to_200_percent_loses_nothing(self):
        # A 1280-pixel window at 200 % is 640 CSS pixels wide.
        self.driver.set_window_size(640, 450)
        self.open()
        self.calculate_long_numbers()
        self.assertEqual(self.overflowing(), [])
        visible = self.js("return [...document.querySelectorAll('#Form1 [id]')].filter(e => e.offsetParent === null && !e.closest('[hidden]')).map(e => e.id)")
        self.assertEqual(visible, [])
        self.driver.set_window_size(1280, 900)

    def test_touch_targets_on_the_desktop(self):
        self.driver.set_window_size(1280, 900)
        self.open()
        sizes = self.js(
            """return [...document.querySelectorAll('#Form1 button, #Form1 input[type=text], #RadioGroup1 label, #CheckBox1Label')]
            .filter(e => e.offsetParent !== null).map(e => [e.id || e.textContent, e.getBoundingClientRect().width, e.getBoundingClientRect().height])"""
        )
        for name, w, h in sizes:
            self.assertGreaterEqual(min(w, h), 24, name)


class LanguageChecks:
    """The page in each language: chosen by the link, else by the browser; the switch keeps it in the link."""

    def shown_texts(self):
        special = {"Form1": "Form1Caption", "Er": "ErCaption", "About": "AboutCaption", "CheckBox1": "CheckBox1Label"}
        shown = {}
        for ui, prefix in {"tabletki.ui": "", "Error.ui": "Er", "Info.ui": "About"}.items():
            for name in ui_texts(ui):
                shown[(ui, name)] = self.js(
                    """const [id, name] = arguments;
                    const e = name === 'RadioGroup1' ? document.querySelector('#RadioGroup1 legend')
                                                     : document.getElementById(id);
                    return e === null ? null : (e instanceof HTMLInputElement ? e.value : e.textContent.trim());""",
                    special.get(name, prefix + name), name)
        return shown

    def expected_texts(self, language):
        return {(ui, name): text for ui in ("tabletki.ui", "Error.ui", "Info.ui")
                for name, text in ui_texts_in(ui, language).items()}

    def shown_page_texts(self):
        """The page's own texts, hidden ones too: each in the element of its name, the close boxes' as their
        label (what a screen reader says for the cross); the short name only the manifest has."""
        shown = {name: self.js("const e = document.getElementById(arguments[0]); return e && e.textContent.trim()", name)
                 for name in page_texts() if name not in ("ShortName", "CloseWindow")}
        shown["CloseWindow"] = self.js("return [...document.querySelectorAll('.closebox')].map(b => b.getAttribute('aria-label'))")
        return shown

    def expected_page_texts(self, language):
        texts = {name: catalogue(language)[("page", text)] for name, text in page_texts().items() if name != "ShortName"}
        texts["CloseWindow"] = [texts["CloseWindow"]] * 2
        return texts

    def captions(self, texts):
        """The texts without the result labels and the edits, which a calculation changes."""
        return {key: text for key, text in texts.items()
                if not (key[0] == "tabletki.ui" and (key[1] in RESULT_LABELS or key[1].startswith("Edit")))}

    def test_every_text_in_english_and_the_same_digits(self):
        self.open(language="en")
        self.assertEqual(self.js("return document.documentElement.lang"), "en")
        self.assertEqual(self.driver.title, "Morvane II: Shot Calculator")
        self.assertEqual(self.shown_texts(), self.expected_texts("en"))
        self.assertEqual(self.shown_page_texts(), self.expected_page_texts("en"))
        self.assertEqual(self.labels(), ["0", "0", "0", "0", "No profit", "No input data"])
        self.fill("100", "3000", "300", "30", 2)
        self.press()
        self.wait(lambda: self.labels()[0] != "0", "the results")
        self.assertEqual(self.labels(), [self.local(t) for t in ["30", "30", "2", "9000"]]
                         + [self.local("-1.06581410364015E-12"), "The player is ill"])
        cells = self.js("return [...document.querySelectorAll('#CompareRows tr')].map(r => [...r.cells].map(c => c.textContent))")
        self.assertTrue(all(row[1] in ("yes", "no") for row in cells), cells)
        self.assertTrue(any("The player is ill" in row for row in cells), cells)

    def test_language_from_the_browser_without_one_in_the_link(self):
        self.open(language="")
        expected = "en" if self.language.startswith("en") else "ru"
        self.assertEqual(self.js("return document.documentElement.lang"), expected)
        self.assertEqual(self.shown_texts(), self.expected_texts(expected))
        self.assertEqual(self.shown_page_texts(), self.expected_page_texts(expected))
        with self.subTest("a language the catalogue lacks"):
            self.open(language="de")
            self.assertEqual(self.js("return document.documentElement.lang"), expected)

    def test_switch_keeps_the_choice_in_the_link(self):
        self.open(language="ru")
        switch = self.js("return document.getElementById('Languages').textContent")
        self.assertEqual(switch, "Русский | English")
        self.fill("100", "3000", "300", "30", 2)
        self.press()
        self.wait(lambda: self.labels()[5] == "Игрок болен", "the results")
        fragment = self.driver.current_url.split("#", 1)[1]
        self.el("Languages").find_element(By.CSS_SELECTOR, "a[lang=en]").click()
        self.wait(lambda: self.labels()[5] == "The player is ill", "the verdict in English")
        self.assertEqual(self.captions(self.shown_texts()), self.captions(self.expected_texts("en")))
        self.assertEqual(self.shown_page_texts(), self.expected_page_texts("en"))
        self.assertTrue(self.driver.current_url.endswith("?lang=en#" + fragment), self.driver.current_url)
        self.assertEqual(self.js("return [document.cookie, localStorage.length, sessionStorage.length]"), ["", 0, 0])
        # The link opens in the language it was made in, whatever the browser's.
        link = self.driver.current_url
        self.driver.get("about:blank")
        self.driver.get(link)
        self.wait(lambda: self.labels()[5] == "The player is ill", "the link's results in English")
        self.el("Languages").find_element(By.CSS_SELECTOR, "a[lang=ru]").click()
        self.wait(lambda: self.labels()[5] == "Игрок болен", "the verdict in Russian")
        self.assertEqual(self.captions(self.shown_texts()), self.captions(self.expected_texts("ru")))
        self.assertEqual(self.shown_page_texts(), self.expected_page_texts("ru"))
        self.assertEqual(self.driver.title, "Morvane II: Расчёт таблеток")


def phone(driver, width=360, height=740):
    """A phone held upright: its viewport in CSS pixels, and touch instead of a mouse."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 2, "mobile": True})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})


def overlap(a, b):
    return a["l"] < b["r"] and b["l"] < a["r"] and a["t"] < b["b"] and b["t"] < a["b"]


class PhoneChecks:
    """The site on a phone, tapped as a player taps: 360 x 740 unless a check says otherwise."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        phone(cls.driver)

    def setUp(self):
        phone(self.driver)

    def rect(self, id_):
        return self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return {l: r.left, t: r.top, r: r.right, b: r.bottom}", id_)

    def viewport(self):
        return self.js("return {l: 0, t: 0, r: document.documentElement.clientWidth, b: innerHeight}")

    def in_view(self, id_):
        r, v = self.rect(id_), self.viewport()
        return r["l"] >= v["l"] - 0.5 and r["t"] >= v["t"] - 0.5 and r["r"] <= v["r"] + 0.5 and r["b"] <= v["b"] + 0.5

    def touch(self, kind, points):
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": kind, "touchPoints": [{"x": x, "y": y} for x, y in points]})

    def tap(self, id_):
        """A finger on the middle of a control, once the player has scrolled it into sight."""
        self.js("document.getElementById(arguments[0]).scrollIntoView({block: 'nearest', behavior: 'instant'})", id_)
        r = self.rect(id_)
        self.touch("touchStart", [((r["l"] + r["r"]) / 2, (r["t"] + r["b"]) / 2)])
        self.touch("touchEnd", [])

    def drag_title(self, dialog, dx, dy):
        bar = self.js("const r = document.querySelector(`#${arguments[0]} .title`).getBoundingClientRect();"
                      "return [r.left + 20, (r.top + r.bottom) / 2]", dialog)
        self.touch("touchStart", [bar])
        for step in range(1, 11):
            self.touch("touchMove", [(bar[0] + dx * step / 10, bar[1] + dy * step / 10)])
        # The finger rests before it lifts, or the browser takes the drag for a fling and eats the next tap.
        for _ in range(3):
            time.sleep(0.05)
            self.touch("touchMove", [(bar[0] + dx, bar[1] + dy)])
        self.touch("touchEnd", [])

    def is_open(self, id_):
        return self.js("return document.getElementById(arguments[0]).open", id_)

    def test_results_in_view_after_a_tap(self):
        for width in (320, 360, 414):
            with self.subTest(f"{width} px"):
                phone(self.driver, width)
                self.open()
                self.fill("100", "3000", "300", "30", 2)
                self.js("document.getElementById('Button1').scrollIntoView({block: 'end', behavior: 'instant'})")
                self.assertFalse(self.in_view("Bevel1"), "the results start below the screen before the tap")
                self.tap("Button1")
                self.wait(lambda: self.labels()[0] == self.local("30"), "the results")
                self.wait(lambda: self.in_view("Bevel1"), "the results in view")
                self.assertTrue(self.in_view("Button1"))
                self.assertEqual(self.active_id(), "Button1")

    def test_windows_leave_the_button_and_fields_clear(self):
        keep = ["Button1", "Edit1", "Edit2", "Edit3", "Edit4"]
        for width, height in [(320, 568), (360, 740)]:
            with self.subTest(f"{width} x {height}"):
                phone(self.driver, width, height)
                self.open()
                self.fill("0", "1", "1", "1")
                self.tap("Button1")
                self.wait(lambda: self.is_open("Er"), "the input error window")
                self.tap("Button3")
                self.wait(lambda: self.is_open("About"), "the about window")
                for where, scroll in [("as opened", None), ("scrolled to the top", 0), ("scrolled to the end", 10**6)]:
                    if scroll is not None:
                        self.js("scrollTo({top: arguments[0], behavior: 'instant'})", scroll)
                        self.js("return new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")
                    for dialog in ("Er", "About"):
                        self.assertTrue(self.in_view(dialog), f"{dialog} {where}")
                        for control in keep:
                            self.assertFalse(overlap(self.rect(dialog), self.rect(control)),
                                             f"{dialog} over {control}, {where}")

    def test_windows_move_by_touch_and_keep_their_place(self):
        self.open()
        self.fill("0", "1", "1", "1")
        self.tap("Button1")
        self.wait(lambda: self.is_open("Er"), "the input error window")
        before = self.rect("Er")
        self.drag_title("Er", -40, -120)
        moved = self.rect("Er")
        self.assertAlmostEqual(moved["t"], before["t"] - 120, delta=1)
        for dx, dy in [(-2000, 3000), (2000, -3000)]:
            self.drag_title("Er", dx, dy)
            self.assertTrue(self.in_view("Er"), f"dragged by {dx}, {dy}")
        kept = self.rect("Er")
        self.tap("ErButton1")
        self.assertFalse(self.is_open("Er"))
        self.js("document.getElementById('Button1').focus()")
        self.key(Keys.ENTER)
        self.wait(lambda: self.is_open("Er"), "the input error window again")
        self.assertEqual(self.rect("Er"), kept)

    def test_focus_comes_back_to_the_last_field(self):
        self.open()
        for close in ("ErButton1", "closebox"):
            with self.subTest(close):
                self.fill("0", "1", "1", "1")
                self.tap("Button1")
                self.wait(lambda: self.is_open("Er"), "the input error window")
                self.assertEqual(self.active_id(), "ErButton1")
                self.tap("Edit3")
                self.key("5")
                if close == "closebox":
                    self.js("document.querySelector('#Er .closebox').id = 'ErClose'")
                    close = "ErClose"
                self.tap(close)
                self.assertFalse(self.is_open("Er"))
                self.assertEqual(self.active_id(), "Edit3")

    def test_share(self):
        self.open()
        origin = self.url.rstrip("/")
        self.driver.execute_cdp_cmd("Browser.grantPermissions",
                                    {"origin": origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.fill("100", "200", "1000", "10", 0)
        self.tap("Button1")
        self.wait(lambda: self.el("Compare").is_displayed(), "the comparison")
        link = self.driver.current_url
        self.assertIn("#ore=100&crystal=200", link)
        with self.subTest("to the clipboard where the system cannot share"):
            self.js("delete Navigator.prototype.share; delete navigator.share")
            self.assertFalse(self.el("ShareCopied").is_displayed())
            self.tap("Share")
            self.wait(lambda: self.el("ShareCopied").is_displayed(), "the word that the link was copied")
            self.assertEqual(self.el("ShareStatus").get_attribute("role"), "status")
            self.assertEqual(self.js("return navigator.clipboard.readText()"), link)
        with self.subTest("a new calculation says nothing of the old link"):
            self.tap("Button1")
            self.wait(lambda: not self.el("ShareCopied").is_displayed(), "the word to go")
        with self.subTest("through the system's sharing where it has one"):
            self.js("window.shared = []; navigator.share = async (data) => { shared.push(data); }")
            self.tap("Share")
            self.wait(lambda: self.js("return shared.length") == 1, "the share sheet")
            self.assertEqual(self.js("return shared[0].url"), link)
            self.assertFalse(self.el("ShareCopied").is_displayed())
        with self.subTest("shown to copy by hand where the clipboard refuses"):
            self.js("delete navigator.share; navigator.clipboard.writeText = () => Promise.reject(new DOMException('no', 'NotAllowedError'))")
            self.tap("Share")
            self.wait(lambda: self.el("ShareLink").is_displayed(), "the link to copy")
            self.assertEqual(self.el("ShareLink").get_attribute("value"), link)
            self.assertTrue(self.el("ShareFailed").is_displayed())

    def test_page_speaks_when_the_core_is_blocked(self):
        link = "#ore=100&crystal=200&count=1000&sell=10&type=0&blessed=0"
        for name, blocked in [("the .wasm blocked", "*.wasm"), ("the core's script missing", "*/tabletki-core.*.js*")]:
            with self.subTest(name):
                driver = start_chromium(self.language)  # a new profile: no service worker keeps a copy
                try:
                    phone(driver)
                    driver.execute_cdp_cmd("Network.enable", {})
                    driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": [blocked]})
                    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source":
                        "window.unhandled = []; addEventListener('unhandledrejection', e => unhandled.push(String(e.reason)));"})
                    driver.get(f"{self.url}?lang={self.page_language}{link}")
                    failed = lambda: driver.execute_script("return document.documentElement.dataset.coreFailed !== undefined")
                    WebDriverWait(driver, 20).until(lambda d: failed())
                    failure = driver.find_element(By.ID, "CoreFailure")
                    self.assertTrue(failure.is_displayed())
                    self.assertEqual(failure.get_attribute("role"), "alert")
                    said = catalogue(self.page_language)
                    self.assertEqual(failure.text.splitlines(),
                                     [said[("page", page_texts()[name])] for name in ("CoreFailureText", "CoreRetry")])
                    self.assertFalse(driver.find_element(By.ID, "Bevel1").is_displayed())
                    # The button that tries again is the stop after the window's.
                    driver.execute_script("document.getElementById('RadioGroup1Item0').focus()")
                    driver.switch_to.active_element.send_keys(Keys.TAB)
                    self.assertEqual(driver.switch_to.active_element.get_attribute("id"), "CoreRetry")
                    # A press tries again, and says so again when that fails too.
                    driver.execute_script("""window.changes = 0; new MutationObserver(() => changes++)
                        .observe(document.documentElement, {attributes: true, attributeFilter: ['data-core-failed']})""")
                    driver.find_element(By.ID, "Button1").click()
                    WebDriverWait(driver, 20).until(lambda d: d.execute_script("return changes") >= 2 and failed())
                    self.assertTrue(failure.is_displayed())
                    self.assertFalse(driver.execute_script("return [...document.querySelectorAll('dialog')].some(d => d.open)"))
                    driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
                    driver.find_element(By.ID, "CoreRetry").click()
                    WebDriverWait(driver, 20).until(lambda d: d.find_element(By.ID, "Label11").text == "5")
                    self.assertFalse(failure.is_displayed())
                    self.assertTrue(driver.find_element(By.ID, "Bevel1").is_displayed())
                    self.assertEqual(driver.execute_script("return unhandled"), [])
                finally:
                    driver.quit()


class SiteChecks:
    """What only the site has: the service worker and the manifest."""

    def test_offline_reload(self):
        self.open()
        self.driver.execute_async_script("navigator.serviceWorker.ready.then(() => arguments[0]())")
        self.wait(lambda: self.js("return navigator.serviceWorker.controller !== null") or self.reload(), "control")
        self.server.stop()
        try:
            self.open("#ore=100&crystal=200&count=1000&sell=10&type=0&blessed=0")
            self.wait(lambda: self.labels()[0] == "5", "the results offline")
        finally:
            # The other checks of this class need a server again (on a new port, so a new origin).
            type(self).server = Server(SITE)
            type(self).url = self.server.url

    def reload(self):
        self.driver.refresh()
        return False

    def test_served_with_the_headers_of_a_real_host(self):
        import urllib.request
        names = {path.name for path in SITE.iterdir()}
        hashed = sorted(n for n in names if re.fullmatch(r"(app|style|tabletki-core)\.[0-9a-f]{12}\.(js|css|wasm)", n))
        self.assertEqual(sorted(n.split(".")[0] + "." + n.split(".")[-1] for n in hashed),
                         ["app.js", "style.css", "tabletki-core.js", "tabletki-core.wasm"])
        for name, cache in [("", "no-cache"), ("sw.js", "no-cache"), ("manifest.webmanifest", "no-cache"),
                            *[(n, "public, max-age=31536000, immutable") for n in hashed]]:
            with self.subTest(name or "index"):
                request = urllib.request.Request(self.url + name, headers={"Accept-Encoding": "gzip"})
                with urllib.request.urlopen(request) as response:
                    headers = response.headers
                self.assertEqual(headers["Content-Security-Policy"], "frame-ancestors 'none'")
                self.assertEqual(headers["X-Content-Type-Options"], "nosniff")
                self.assertEqual(headers["Referrer-Policy"], "no-referrer")
                self.assertEqual(headers["Content-Encoding"], "gzip")
                self.assertEqual(headers["Cache-Control"], cache)

    def test_installable(self):
        self.open()
        self.driver.execute_async_script("navigator.serviceWorker.ready.then(() => arguments[0]())")
        errors = self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(errors.get("installabilityErrors"), [])
        manifest = json.loads((SITE / "manifest.webmanifest").read_text())
        self.assertEqual(manifest["name"], "Morvane II: Расчёт таблеток")
        self.assertEqual(manifest["display"], "standalone")
        self.assertEqual({i["sizes"] for i in manifest["icons"]}, {"192x192", "512x512"})

    def test_manifest_in_the_page_language(self):
        english = json.loads((SITE / "manifest.en.webmanifest").read_text())
        self.assertEqual((english["name"], english["short_name"], english["lang"]),
                         ("Morvane II: Shot Calculator", "Shot Calculator", "en"))
        russian = json.loads((SITE / "manifest.webmanifest").read_text())
        self.assertEqual((russian["short_name"], russian["lang"]), ("Расчёт таблеток", "ru"))
        for language, name in (("en", "manifest.en.webmanifest"), ("ru", "manifest.webmanifest")):
            with self.subTest(language):
                self.open(language=language)
                self.assertEqual(self.js("return document.querySelector('link[rel=manifest]').getAttribute('href')"), name)

    def test_quit_where_the_page_has_a_window_of_its_own(self):
        # --app gives the page a window of its own, as an installed app has.
        driver = start_chromium(self.language, app=self.url)
        try:
            WebDriverWait(driver, 20).until(
                lambda d: d.execute_script("return document.documentElement.dataset.ready !== undefined"))
            quit = driver.find_element(By.ID, "Button2")
            self.assertTrue(quit.is_displayed())
            driver.find_element(By.ID, "Button1").send_keys(Keys.TAB)
            self.assertEqual(driver.switch_to.active_element.get_attribute("id"), "Button2")
            quit.send_keys(Keys.ENTER)
            WebDriverWait(driver, 10).until(lambda d: not d.window_handles)
        finally:
            driver.quit()


class SiteInEnglish(WindowChecks, LayoutChecks, LanguageChecks, SiteChecks, PageCase):
    language, separator, target = "en-US", ".", "site"


class SiteInRussian(WindowChecks, LanguageChecks, PageCase):
    language, separator, target = "ru-RU", ",", "site"


class SiteOnAPhone(PhoneChecks, PageCase):
    language, separator, target = "ru-RU", ",", "site"


class SiteOnAPhoneInEnglish(PhoneChecks, PageCase):
    language, separator, target, page_language = "en-US", ".", "site", "en"


class OneFileInEnglish(WindowChecks, LayoutChecks, LanguageChecks, PageCase):
    language, separator, target = "en-US", ".", "file"


class OneFileInRussian(WindowChecks, LanguageChecks, PageCase):
    language, separator, target = "ru-RU", ",", "file"


class SiteShownInEnglish(LayoutChecks, PageCase):
    """The page in English fits as the Russian does, at desktop and phone widths."""
    language, separator, target, page_language = "en-US", ".", "site", "en"


class OneFileShownInEnglishOnARussianBrowser(LayoutChecks, PageCase):
    language, separator, target, page_language = "ru-RU", ",", "file", "en"


if __name__ == "__main__":
    SITE, FILE = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]])
