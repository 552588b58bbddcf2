#!/usr/bin/env python3
"""The page's frame rate in headless Chromium (software GL): the bot plays levels 1-3 on a
390 x 844 phone at each pixel ratio asked, and the median of the page's own fps counter (a
reading every 2 s) is printed, with the lowest and highest reading and how many readings had
the canvas at each pixel ratio (the page steps it down while frames run long).

Usage: web_fps.py WEB_DIR [--ratios 1,3] [--levels 1-3]
"""
import argparse
import os
import re
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests", "e2e"))
import web_bot  # noqa: E402


def run(browser, url, ratio, levels):
    browser.phone(390, 844, ratio)
    browser.open(url + "?autoplay=1&levels=%s&seed=2" % levels)
    readings, ratios, last = [], [], ""
    end = time.time() + 900
    while time.time() < end:
        if browser.eval(web_bot.FINISHED):
            break
        stats = browser.text("stats")
        if stats != last:
            last = stats
            m = re.search(r"fps ([0-9.]+)", stats)
            if m and float(m.group(1)) > 0:
                readings.append(float(m.group(1)))
                ratios.append(round(browser.eval("canvas.width/canvas.clientWidth"), 2))
        time.sleep(0.2)
    return readings, ratios


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("web")
    ap.add_argument("--ratios", default="1,3")
    ap.add_argument("--levels", default="1-3")
    a = ap.parse_args()
    work = tempfile.mkdtemp(prefix="web-fps-")
    server = web_bot.serve(os.path.abspath(a.web))
    url = "http://127.0.0.1:%d/" % server.server_address[1]
    log = open(os.path.join(work, "chromium.log"), "wb")
    browser = web_bot.Browser(os.path.join(work, "profile"), log)
    try:
        for ratio in (float(r) for r in a.ratios.split(",")):
            fps, canvas = run(browser, url, ratio, a.levels)
            if not fps:
                print("web_fps: %gx: no reading (status %s)" % (ratio, browser.text("status")))
                continue
            shares = ", ".join("%gx %d" % (r, canvas.count(r)) for r in sorted(set(canvas), reverse=True))
            print("web_fps: %gx: median %.1f fps (%.1f-%.1f, %d readings; canvas %s)" % (
                ratio, statistics.median(fps), min(fps), max(fps), len(fps), shares))
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
