#!/usr/bin/env python3
"""The browser version in headless Chromium, served from 127.0.0.1.

The bot wins levels 1-3 in the page; after a reload, and again in a new browser on the same
profile, the saved level is still there; a 405 x 720 screenshot shows the room and the HUD.
Chromium is driven through its DevTools pipe, so each step ends as soon as the page says so.

Usage: web_bot.py WEB_DIR [WORKDIR]
"""
import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import web_png  # noqa: E402


class Browser:
    """One headless Chromium with one page, commanded over --remote-debugging-pipe."""

    def __init__(self, profile, log):
        cmd_r, self._cmd_w = os.pipe()
        self._res_r, res_w = os.pipe()

        def pipes():
            os.dup2(cmd_r, 3)
            os.dup2(res_w, 4)

        self._log = log
        self._proc = subprocess.Popen(
            ["chromium", "--headless", "--no-sandbox", "--remote-debugging-pipe",
             "--user-data-dir=" + profile, "--window-size=405,720", "--hide-scrollbars", "--mute-audio",
             "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required", "about:blank"],
            preexec_fn=pipes, close_fds=False, stdout=log, stderr=log)
        os.close(cmd_r)
        os.close(res_w)
        self._buf = b""
        self._next = 0
        self.console = []
        target = next(t for t in self.call("Target.getTargets")["targetInfos"] if t["type"] == "page")
        self._session = self.call("Target.attachToTarget", targetId=target["targetId"], flatten=True)["sessionId"]
        self.call("Runtime.enable", session=True)
        self.call("Page.enable", session=True)
        self.call("Emulation.setDeviceMetricsOverride", session=True, width=405, height=720,
                  deviceScaleFactor=1, mobile=False)
        self.call("Emulation.setTouchEmulationEnabled", session=True, enabled=True, maxTouchPoints=5)

    def call(self, method, session=False, **params):
        self._next += 1
        msg = {"id": self._next, "method": method, "params": params}
        if session:
            msg["sessionId"] = self._session
        os.write(self._cmd_w, json.dumps(msg).encode() + b"\0")
        while True:
            reply = self._read()
            if reply.get("id") == self._next:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            if reply.get("method") == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in reply["params"]["args"])
                self.console.append(text)
                self._log.write(("console: %s\n" % text).encode())

    def _read(self):
        while b"\0" not in self._buf:
            chunk = os.read(self._res_r, 1 << 16)
            if not chunk:
                raise RuntimeError("chromium went away")
            self._buf += chunk
        raw, self._buf = self._buf.split(b"\0", 1)
        return json.loads(raw)

    def eval(self, expression):
        r = self.call("Runtime.evaluate", session=True, expression=expression, returnByValue=True)
        return r.get("result", {}).get("value")

    def text(self, ident):
        return self.eval("(function(){var e=document.getElementById(%s);return e?e.textContent:''})()"
                         % json.dumps(ident)) or ""

    def open(self, url):
        self.call("Page.navigate", session=True, url=url)

    def reload(self):
        self.call("Page.reload", session=True, ignoreCache=False)

    def wait(self, condition, seconds, what):
        end = time.time() + seconds
        while time.time() < end:
            try:
                if self.eval(condition):
                    return
            except RuntimeError as e:
                # Asked while the page was still being replaced (a reload, a new address): ask again.
                if "navigated" not in str(e) and "context" not in str(e).lower():
                    raise
            time.sleep(0.25)
        raise AssertionError("%s within %d s (status: %s)" % (what, seconds, self.text("status")))

    def tap(self, x, y):
        """A finger down and up again, as a phone's browser reports it."""
        self.call("Input.dispatchTouchEvent", session=True, type="touchStart", touchPoints=[{"x": x, "y": y, "id": 0}])
        time.sleep(0.2)
        self.call("Input.dispatchTouchEvent", session=True, type="touchEnd", touchPoints=[])

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", session=True, type=kind, x=x, y=y, button="left", clickCount=1)
            time.sleep(0.1)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", session=True, format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        try:
            self.call("Browser.close")
        except RuntimeError:
            pass
        try:
            self._proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self._proc.kill()
            self._proc.wait()


FINISHED = "document.getElementById('status').textContent.startsWith('exit')"
# Every save has reached the browser's storage.
STORED = "(function(){var s=Module.skitterStorage;return !!s&&s.ready&&!s.writing&&!s.again})()"
RUNNING = "document.getElementById('status').textContent==='running'"


def report(browser):
    return [json.loads(line) for line in browser.text("report").splitlines() if line.strip()]


def goes_on(browser, url, saved, when):
    """One bot game: it must begin at the saved level at least, and its progress be stored."""
    browser.open(url + "?autoplay=1&count=1&seed=2")
    browser.wait(FINISHED, 300, "the bot did not finish a game %s" % when)
    lines = report(browser)
    level = lines[0]["level"] if lines else 0
    assert level >= saved, "%s the game began at level %s, not %s" % (when, level, saved)
    browser.wait(STORED, 30, "the progress did not reach the browser's storage")
    print("web_bot: %s the game went on at level %d" % (when, level))


def serve(directory):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=directory)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main(argv):
    web = os.path.abspath(argv[1])
    work = os.path.abspath(argv[2] if len(argv) > 2 else os.path.join(os.path.dirname(web), "e2e-web"))
    if not os.path.isfile(os.path.join(web, "skitter.wasm")):
        print("web_bot: no page in %s (make web)" % web)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    profile = os.path.join(work, "profile")
    server = serve(web)
    url = "http://127.0.0.1:%d/" % server.server_address[1]
    log = open(os.path.join(work, "chromium.log"), "wb")
    browser = Browser(profile, log)
    try:
        # 1. The bot wins levels 1-3 in the page.
        browser.open(url + "?autoplay=1&levels=1-3&seed=2")
        browser.wait(FINISHED, 900, "the bot did not finish levels 1-3")
        lines = report(browser)
        won = {r["level"] for r in lines if r.get("result") == "won"}
        status, stats = browser.text("status"), browser.text("stats")
        assert status == "exit 0", "the bot's run ended with %r; report: %s" % (status, lines)
        assert {1, 2, 3} <= won, "levels 1-3 were not all won in the page: %s" % lines
        browser.wait(STORED, 30, "the progress did not reach the browser's storage")
        print("web_bot: levels 1-3 won in the page (%s)" % stats)
        saved = max(won) + 1

        # 2. A reload: the next game is the saved level, not level 1.
        goes_on(browser, url, saved, "after a reload")
    finally:
        browser.close()

    # 3. A new browser on the same profile (a closed tab): the progress is still there, and the
    # page at 405 x 720 shows the room and the HUD.
    browser = Browser(profile, log)
    try:
        goes_on(browser, url, saved, "in a new browser on the same profile")
        browser.open(url)
        browser.wait(RUNNING, 120, "the page did not start")
        time.sleep(3)
        shot = os.path.join(work, "shot.png")
        browser.screenshot(shot)
        problems = web_png.check_room_and_hud(shot)
        assert not problems, "the screenshot %s: %s" % (shot, "; ".join(problems))
        print("web_bot: the page at 405 x 720 shows the room and the HUD")

        # 4. A finger on START begins the level: the button goes away; after a reload, so does a
        # mouse click.
        for name, press in (("a tap", browser.tap), ("a mouse click", browser.click)):
            if press == browser.click:
                browser.reload()
                browser.wait(RUNNING, 120, "the page did not start again")
                time.sleep(3)
                before = os.path.join(work, "before-click.png")
                browser.screenshot(before)
                assert web_png.start_shown(before), "no START button after the reload (%s)" % before
            press(*web_png.START)
            time.sleep(2)
            after = os.path.join(work, "after-%s.png" % name.split()[-1])
            browser.screenshot(after)
            assert not web_png.start_shown(after), "%s on START did not begin the level (%s)" % (name, after)
            print("web_bot: %s on START began the level" % name)

        # 5. The bot's other options arrive as URL parameters too: a weapon and a player profile.
        browser.open(url + "?autoplay=1&levels=1-1&seed=2&weapon=Kunai&player=human")
        browser.wait(FINISHED, 300, "the bot did not finish level 1 with the kunai")
        lines = report(browser)
        assert lines and all(r.get("weapon") == "Kunai" and r.get("player") == "human" for r in lines), \
            "the weapon and player parameters did not reach the bot: %s" % lines
        print("web_bot: ?weapon=Kunai&player=human played level 1 with the kunai as the human profile")
    finally:
        browser.close()
        server.shutdown()
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except AssertionError as e:
        print("web_bot: %s" % e)
        sys.exit(1)
