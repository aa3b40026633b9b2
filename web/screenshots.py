#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Photographs the site in headless Chromium after the first worked example:
# web.png at a desktop browser's width (the window and the comparison under
# it, the whole page) and web-phone.png as a phone held upright shows it
# (360 x 740 CSS pixels) after a tap on the calculate button; web-en.png and
# web-phone-en.png the same in English.
# Usage: screenshots.py SITE_DIR OUT_DIR
import os
import subprocess
import sys
import time
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

site, out = Path(sys.argv[1]), Path(sys.argv[2])
values = "#ore=100&crystal=3000&count=300&sell=30&type=2&blessed=0"
# (suffix of the file names, the browser's languages, what the link adds before the values)
languages = [("", "ru-RU", ""), ("-en", "en-US", "?lang=en")]
server = subprocess.Popen([sys.executable, str(Path(__file__).with_name("serve.py")), str(site), "0", "--quiet"],
                          stdout=subprocess.PIPE, text=True)
url = server.stdout.readline().strip()
try:
    shots = [(f"{page}{suffix}.png", width, height, whole_page, accept, query)
             for suffix, accept, query in languages
             for page, width, height, whole_page in [("web", 1280, 800, True), ("web-phone", 360, 740, False)]]
    for name, width, height, whole_page, accept, query in shots:
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for arg in ("--headless=new", "--hide-scrollbars", "--force-device-scale-factor=1",
                    f"--window-size={width},{height}"):
            options.add_argument(arg)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.add_experimental_option("prefs", {"intl.accept_languages": accept})
        driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        try:
            # The viewport, not the window, is the size wanted.
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 500})
            driver.get(url + query + values)
            WebDriverWait(driver, 20).until(lambda d: d.execute_script(
                "return document.getElementById('Label11').textContent !== '0'"))
            if not whole_page:
                # The link has filled the fields; a press from the top of the page, as a player makes it.
                driver.execute_script("scrollTo({top: 0, behavior: 'instant'});"
                                      "document.getElementById('Button1').scrollIntoView({block: 'end', behavior: 'instant'})")
                driver.find_element(By.ID, "Button1").click()
                WebDriverWait(driver, 10).until(lambda d: d.execute_script(
                    "const r = document.getElementById('Bevel1').getBoundingClientRect();"
                    "return r.bottom <= innerHeight + 1 && r.top >= 0"))
                time.sleep(0.5)
            driver.execute_script("document.activeElement.blur()")
            if whole_page:
                full = driver.execute_script("return document.documentElement.scrollHeight")
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                       {"width": width, "height": full, "deviceScaleFactor": 1, "mobile": False})
            (out / name).write_bytes(driver.get_screenshot_as_png())
            print(out / name)
        finally:
            driver.quit()
finally:
    server.terminate()
    server.wait()
    server.stdout.close()
