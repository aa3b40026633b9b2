#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# What a visitor of the site waits for, in headless Chromium on 127.0.0.1:
#  - the bytes sent for a first visit, gzipped, as the server counts them
#    (the page's own requests and the service worker's copies for offline use);
#  - the time from navigation to the first calculation being possible (the
#    core loaded: the page's "tabletki-ready" mark), on a first visit with
#    empty caches and on a repeat visit served by the service worker;
#  - the same first visit under Lighthouse's mobile throttling (150 ms round
#    trips, 1.6 Mbit/s down, 750 kbit/s up, the processor four times slower),
#    which is what a phone on a poor network waits.
# Usage: page_metrics.py SITE_DIR [ROUNDS]
import os
import statistics
import subprocess
import sys
import threading
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

site = Path(sys.argv[1])
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 7
serve = Path(__file__).resolve().parents[2] / "web" / "serve.py"


def chromium():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    options.add_argument("--headless=new")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def ready_time(driver):
    WebDriverWait(driver, 20).until(
        lambda d: d.execute_script("return performance.getEntriesByName('tabletki-ready').length > 0"))
    return driver.execute_script("return performance.getEntriesByName('tabletki-ready')[0].startTime")


server = subprocess.Popen([sys.executable, str(serve), str(site), "0", "--quiet", "--count"],
                          stdout=subprocess.PIPE, text=True)
url = server.stdout.readline().strip()
sent = []
reader = threading.Thread(target=lambda: [sent.append(line.split()) for line in server.stdout], daemon=True)
reader.start()
try:
    first, repeat, visit_bytes = [], [], []
    for _ in range(rounds):
        driver = chromium()  # a new profile: empty HTTP cache, no service worker
        try:
            start = len(sent)
            driver.get(url)
            first.append(ready_time(driver))
            driver.execute_async_script("navigator.serviceWorker.ready.then(() => arguments[0]())")
            WebDriverWait(driver, 20).until(lambda d: d.execute_script(
                "return navigator.serviceWorker.controller !== null") or d.refresh())
            visit = sent[start:]
            visit_bytes.append((sum(int(n) for _, n in visit), len(visit)))
            driver.get("about:blank")
            driver.get(url)
            repeat.append(ready_time(driver))
        finally:
            driver.quit()
    total, requests = visit_bytes[0]
    print(f"first visit: {total} bytes gzipped in {requests} responses (with the service worker's copies)")
    for path, n in sorted(set(tuple(v) for v in sent[: visit_bytes[0][1]])):
        print(f"  {path:24} {n}")
    mobile = []
    for _ in range(rounds):
        driver = chromium()
        try:
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 150,
                "downloadThroughput": 1.6 * 1024 * 1024 / 8, "uploadThroughput": 750 * 1024 / 8})
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
            driver.get(url)
            mobile.append(ready_time(driver))
        finally:
            driver.quit()
    print(f"navigation to first calculation possible, median of {rounds}: first visit "
          f"{statistics.median(first):.1f} ms (min {min(first):.1f}), repeat visit {statistics.median(repeat):.1f} ms "
          f"(min {min(repeat):.1f})")
    print(f"  first visit under mobile throttling: {statistics.median(mobile):.1f} ms (min {min(mobile):.1f})")
finally:
    server.terminate()
    server.wait()
