#!/usr/bin/env python3
"""The browser version in headless Chromium, served from 127.0.0.1.

A new visitor on a 9 Mbit/s, 60 ms link sees the loading bar before the module runs, and the
first visit stays within its byte budget; offline, the service worker's copy plays level 1. The
bot wins levels 1-7 with no console error; no WebGL 2 and a bad URL parameter are sentences in
the page; the benchmarks' render room writes its frame times and ends. After a reload, and
again in a new browser on the same profile, the saved level is still there; a 405 x 720
screenshot shows the room and the HUD; a second finger does not press a button; a frozen page
comes back paused; a second tab does not write; a 3x phone begins
with its interface at 3x and its 3D view at 2x.
Chromium is driven through its DevTools pipe, so each step ends as soon as the page says so.

Usage: web_bot.py WEB_DIR [WORKDIR]
"""
import base64
import functools
import http.server
import importlib.machinery
import json
import os
import shutil
import subprocess
import sys
import threading
import time
import types

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import web_png  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUDGET = 2_000_000  # bytes a first visit may transfer
CONFIG_ERROR = "levelProcesseDatas"  # the progress bar's configuration error


class Browser:
    """One headless Chromium with one page, commanded over --remote-debugging-pipe."""

    def __init__(self, profile, log, width=405, height=720, flags=()):
        cmd_r, self._cmd_w = os.pipe()
        self._res_r, res_w = os.pipe()

        def pipes():
            os.dup2(cmd_r, 3)
            os.dup2(res_w, 4)

        self._log = log
        self._proc = subprocess.Popen(
            ["chromium", "--headless", "--no-sandbox", "--remote-debugging-pipe",
             "--user-data-dir=" + profile, "--window-size=%d,%d" % (width, height), "--hide-scrollbars",
             "--mute-audio", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required", *flags,
             "about:blank"],
            preexec_fn=pipes, close_fds=False, stdout=log, stderr=log)
        os.close(cmd_r)
        os.close(res_w)
        self._buf = b""
        self._next = 0
        self.console = []  # (kind, text): "log", "info", "warning", "error"...
        target = next(t for t in self.call("Target.getTargets")["targetInfos"] if t["type"] == "page")
        self._session = self.attach(target["targetId"], width, height)

    def attach(self, target_id, width=405, height=720, ratio=1, mobile=False):
        """A session on a page target, set up as a phone's page: its console kept, touch on."""
        session = self.call("Target.attachToTarget", targetId=target_id, flatten=True)["sessionId"]
        for method in ("Runtime.enable", "Page.enable"):
            self.call(method, session=session)
        self.call("Emulation.setDeviceMetricsOverride", session=session, width=width, height=height,
                  deviceScaleFactor=ratio, mobile=mobile)
        self.call("Emulation.setTouchEmulationEnabled", session=session, enabled=True, maxTouchPoints=5)
        return session

    def phone(self, width, height, ratio):
        self.call("Emulation.setDeviceMetricsOverride", session=True, width=width, height=height,
                  deviceScaleFactor=ratio, mobile=True)

    def call(self, method, session=False, **params):
        self._next += 1
        msg = {"id": self._next, "method": method, "params": params}
        if session:
            msg["sessionId"] = self._session if session is True else session
        os.write(self._cmd_w, json.dumps(msg).encode() + b"\0")
        while True:
            reply = self._read()
            if reply.get("id") == self._next:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            if reply.get("method") == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in reply["params"]["args"])
                self.console.append((reply["params"]["type"], text))
                self._log.write(("console %s: %s\n" % (reply["params"]["type"], text)).encode())

    def _read(self):
        while b"\0" not in self._buf:
            chunk = os.read(self._res_r, 1 << 16)
            if not chunk:
                raise RuntimeError("chromium went away")
            self._buf += chunk
        raw, self._buf = self._buf.split(b"\0", 1)
        return json.loads(raw)

    def eval(self, expression, session=True):
        r = self.call("Runtime.evaluate", session=session, expression=expression, returnByValue=True, awaitPromise=True)
        return r.get("result", {}).get("value")

    def text(self, ident, session=True):
        return self.eval("(function(){var e=document.getElementById(%s);return e?e.textContent:''})()"
                         % json.dumps(ident), session) or ""

    def open(self, url):
        self.call("Page.navigate", session=True, url=url)

    def reload(self):
        self.call("Page.reload", session=True, ignoreCache=False)

    def wait(self, condition, seconds, what, session=True):
        end = time.time() + seconds
        while time.time() < end:
            try:
                if self.eval(condition, session):
                    return
            except RuntimeError as e:
                # Asked while the page was still being replaced (a reload, a new address): ask again.
                if "navigated" not in str(e) and "context" not in str(e).lower():
                    raise
            time.sleep(0.25)
        raise AssertionError("%s within %d s (status: %s)" % (what, seconds, self.text("status")))

    def tap(self, x, y):
        """A finger down and up again, as a phone's browser reports it."""
        self.touch("touchStart", (x, y, 0))
        time.sleep(0.2)
        self.touch("touchEnd")

    def touch(self, kind, *points):
        """The browser's own touch event: `points` are the fingers still on the glass (x, y, id)."""
        self.call("Input.dispatchTouchEvent", session=True, type=kind,
                  touchPoints=[{"x": x, "y": y, "id": i} for x, y, i in points])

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
    """scripts/web-serve's server (compressed copies, as a real host), counting the bytes it sends."""
    loader = importlib.machinery.SourceFileLoader("web_serve", os.path.join(ROOT, "scripts", "web-serve"))
    web_serve = types.ModuleType(loader.name)
    loader.exec_module(web_serve)

    class Counted(web_serve.Handler):
        def setup(self):
            super().setup()
            write = self.wfile.write

            def counted(data):
                server.sent += len(data)
                return write(data)
            self.wfile.write = counted

    handler = functools.partial(Counted, directory=directory)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.sent = 0
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def errors(browser):
    return [text for kind, text in browser.console if kind == "error"]


def panel(browser, session=True):
    """The failure panel's sentence, or None while it is hidden."""
    return browser.eval("(function(){var p=document.getElementById('panel');"
                        "return p.hidden?null:document.getElementById('panel-text').textContent})()", session)


FIRST_FRAME = "document.getElementById('stats').textContent.indexOf('first-frame-ms')===0"
NO_WEBGL2 = """HTMLCanvasElement.prototype.getContext = (function (real) {
  return function (kind) { return kind === "webgl2" ? null : real.apply(this, arguments); };
})(HTMLCanvasElement.prototype.getContext);"""


def first_visit(browser, server, url, work):
    """On the phone's link (9 Mbit/s, 60 ms), a new visitor: the loading bar shows before the
    module runs, the game's first frame follows, and the bytes stay within the budget; then the
    second visit's bytes, and an offline visit that plays level 1 from the service worker."""
    browser.call("Network.enable", session=True)
    browser.call("Network.emulateNetworkConditions", session=True, offline=False, latency=60,
                 downloadThroughput=9e6 / 8, uploadThroughput=9e6 / 8)
    server.sent = 0
    browser.open(url)
    time.sleep(0.3)
    early = browser.eval("(function(){var f=document.getElementById('fill');return {loading:"
                         "!document.getElementById('loading').hidden,ran:typeof Module.calledRun!=='undefined'"
                         "&&!!Module.calledRun,bar:getComputedStyle(document.getElementById('bar')).backgroundColor}})()")
    shot = os.path.join(work, "loading.png")
    browser.screenshot(shot)
    assert early and early["loading"] and not early["ran"], "no loading screen 0.3 s in: %s" % early
    assert web_png.loading_bar_shown(shot), "the loading bar is not drawn 0.3 s in (%s)" % shot
    browser.wait(FIRST_FRAME, 60, "no first frame on the phone's link")
    first_frame = int(browser.text("stats").split()[1]) / 1000.0
    browser.wait("(async function(){var r=await navigator.serviceWorker.ready;return !!r.active&&"
                 "!!navigator.serviceWorker.controller})()", 60, "the offline copy was not kept")
    first = server.sent
    assert first <= BUDGET, "the first visit sent %d bytes, more than %d" % (first, BUDGET)
    print("web_bot: first visit %d bytes, first frame after %.1f s on 9 Mbit/s, 60 ms; the loading bar "
          "showed before the module ran" % (first, first_frame))
    server.sent = 0
    browser.reload()
    browser.wait(FIRST_FRAME, 60, "no first frame on the second visit")
    print("web_bot: second visit %d bytes" % server.sent)

    browser.call("Network.emulateNetworkConditions", session=True, offline=True, latency=0,
                 downloadThroughput=-1, uploadThroughput=-1)
    try:
        browser.open(url + "?autoplay=1&levels=1-1&seed=2")
        browser.wait(FINISHED, 300, "the bot did not finish level 1 offline")
        lines = report(browser)
        assert browser.text("status") == "exit 0" and any(r.get("result") == "won" for r in lines), \
            "offline, level 1 was not played: %s" % lines
    finally:
        browser.call("Network.emulateNetworkConditions", session=True, offline=False, latency=0,
                     downloadThroughput=-1, uploadThroughput=-1)
    print("web_bot: offline, the page came from the service worker and the bot won level 1")


def failures(browser, url):
    """No WebGL 2 and a bad URL parameter are sentences in the page, not a black screen."""
    script = browser.call("Page.addScriptToEvaluateOnNewDocument", session=True, source=NO_WEBGL2)["identifier"]
    try:
        browser.open(url)
        browser.wait("document.getElementById('status').textContent==='no webgl2'", 30, "no WebGL 2 went unsaid")
        said = panel(browser)
        assert said == "This browser cannot draw the game: WebGL 2 is off or missing", said
    finally:
        browser.call("Page.removeScriptToEvaluateOnNewDocument", session=True, identifier=script)
    browser.call("Network.enable", session=True)
    browser.call("Network.setBypassServiceWorker", session=True, bypass=True)
    browser.call("Network.setBlockedURLs", session=True, urls=["*skitter.data"])
    try:
        browser.open(url)
        browser.wait("document.getElementById('status').textContent==='load failed'", 30, "a missing file went unsaid")
        said = panel(browser)
        assert said.startswith("A file of the game did not load: skitter.data"), said
    finally:
        browser.call("Network.setBlockedURLs", session=True, urls=[])
        browser.call("Network.setBypassServiceWorker", session=True, bypass=False)
    for query, name in (("?levels=abc", "levels"), ("?scene=room&stats=1&shadows=2", "shadows")):
        browser.open(url + query)
        browser.wait("document.getElementById('status').textContent.indexOf('bad URL')===0", 60,
                     "a bad URL parameter went unsaid (%s)" % query)
        said, status = panel(browser), browser.text("status")
        assert said and status.endswith(said) and name in said, "the panel says %r (status %r)" % (said, status)
    print("web_bot: no WebGL 2, a file that did not load, ?levels=abc and ?shadows=2 each show their sentence")


def render_room(browser, url):
    """The benchmarks' render room, with and without shadows: its frame times as one JSON line."""
    for shadows in (1, 0):
        browser.open(url + "?scene=room&stats=1&frames=20&warm=5&shadows=%d" % shadows)
        browser.wait(FINISHED, 120, "the render room did not finish")
        status, stats = browser.text("status"), browser.text("stats")
        assert status == "exit 0", "the render room ended with %r" % status
        line = json.loads(stats)
        assert line["scene"] == "room" and line["shadows"] == shadows and line["frames"] == 20, line
        assert 0 < line["meanMs"] <= line["p99Ms"] and line["draws"] > 0, line
        assert panel(browser) is None, "the render room showed the failure panel"
    print("web_bot: ?scene=room&stats=1 wrote its frame times and ended with exit 0 (%s)" % stats)


BLOCKED = """(function () {
  var refuse = function () { throw new DOMException("storage is blocked for this site", "SecurityError"); };
  Object.defineProperty(window, "indexedDB", {get: function () { return {open: refuse}; }});
})();"""


def storage_refused(browser, url):
    """A full quota: the game plays on, no write hangs, the failures are counted and none is
    reported as done; when space comes back the next save lands and nothing saved before is
    lost. Blocked storage: the game plays without saving."""
    origin = url.rstrip("/")
    browser.call("Storage.overrideQuotaForOrigin", session=True, origin=origin, quotaSize=1)
    try:
        browser.open(url + "?autoplay=1&count=1&seed=2")
        browser.wait(FINISHED, 300, "the bot did not finish a game with the storage full")
        # The bot's run says so in its exit code (1: progress not kept), but its game went on.
        lines = report(browser)
        assert any(r.get("result") == "won" for r in lines), "with the storage full: %s" % lines
        kept = lines[0]["level"]  # what was stored before the storage filled up
        browser.wait(STORED, 40, "a write hangs with the storage full")
        # A copy that does not make the store grow still fits; one that does must fail, and say so.
        state = browser.eval("Module.skitterStorage")
        assert state["failed"] > 0 and "Quota" in state["error"], "with the storage full: %s" % state
    finally:
        browser.call("Storage.overrideQuotaForOrigin", session=True, origin=origin)
    print("web_bot: with the storage full the game played on; %d writes failed (%s), none hung"
          % (state["failed"], state["error"]))
    goes_on(browser, url, kept, "once space came back")
    state = browser.eval("Module.skitterStorage")
    assert state["saved"] > 0 and state["failed"] == 0, "once space came back: %s" % state

    script = browser.call("Page.addScriptToEvaluateOnNewDocument", session=True, source=BLOCKED)["identifier"]
    try:
        browser.open(url + "?autoplay=1&levels=1-1&seed=2")
        browser.wait(FINISHED, 300, "the bot did not finish level 1 with the storage blocked")
        state = browser.eval("Module.skitterStorage")
        lines = report(browser)
        assert any(r.get("result") == "won" for r in lines) and state["loadFailed"] and state["saved"] == 0, \
            "with the storage blocked: %s, %s" % (lines, state)
    finally:
        browser.call("Page.removeScriptToEvaluateOnNewDocument", session=True, identifier=script)
    print("web_bot: with the storage blocked the game played on without writing")


def in_play(browser, url, work):
    """A second finger on START while the first is down does not press it; a frozen page (frames
    stopped) comes back paused; a second tab says the game is open in another tab."""
    browser.open(url)
    browser.wait(RUNNING, 120, "the page did not start")
    time.sleep(3)
    browser.touch("touchStart", (200, 300, 0))
    time.sleep(0.3)
    browser.touch("touchStart", (200, 300, 0), (web_png.START[0], web_png.START[1], 1))
    time.sleep(0.3)
    browser.touch("touchEnd", (200, 300, 0))
    time.sleep(0.3)
    browser.touch("touchEnd")
    time.sleep(1.5)
    shot = os.path.join(work, "two-fingers.png")
    browser.screenshot(shot)
    assert web_png.start_shown(shot), "a second finger pressed START (%s)" % shot
    print("web_bot: a second finger on START while the first was down did nothing")

    browser.tap(*web_png.START)
    time.sleep(2)
    shot = os.path.join(work, "level-begun.png")
    browser.screenshot(shot)
    assert not web_png.start_shown(shot) and not browser.eval("Module.skitterLife.paused"), \
        "a tap on START did not begin the level (%s)" % shot
    browser.call("Page.setWebLifecycleState", session=True, state="frozen")
    time.sleep(1.5)
    browser.call("Page.setWebLifecycleState", session=True, state="active")
    # Headless leaves a page woken this way hidden; a focused page is shown again, as on a phone.
    browser.call("Emulation.setFocusEmulationEnabled", session=True, enabled=True)
    browser.wait("Module.skitterLife.paused", 10, "the level runs on after the page was frozen")
    time.sleep(1)
    assert browser.eval("Module.skitterLife.paused"), "the pause did not hold after the page came back"
    print("web_bot: a frozen page came back paused")

    second = browser.call("Target.createTarget", url="about:blank")["targetId"]
    session = browser.attach(second)
    try:
        browser.call("Page.navigate", session=session, url=url)
        browser.wait("document.getElementById('status').textContent==='another tab'", 30,
                     "the second tab did not say the game is open elsewhere", session)
        assert panel(browser, session) == "The game is open in another tab."
        assert not browser.eval("typeof Module.skitterStorage!=='undefined'", session), "the second tab mounted the store"
    finally:
        browser.call("Target.closeTarget", targetId=second)
    print("web_bot: a second tab says the game is open in another tab and leaves the store alone")


def phone(browser, url):
    """A phone at 390 x 844, 3x: the canvas (and the interface) begins at 3x with the 3D view at
    2x; the view is never finer than 2x or than the canvas; the frame rate the bot sees."""
    browser.phone(390, 844, 3)
    try:
        browser.open(url + "?autoplay=1&levels=1-1&seed=2")
        browser.wait(RUNNING, 120, "the page did not start at 3x")
        ratio = browser.eval("canvas.width/canvas.clientWidth")
        view = browser.eval("Module.skitterViewRatio")
        assert abs(ratio - 3) < 0.01 and view == 2, "the canvas begins at %.2fx, the view at %sx" % (ratio, view)
        browser.wait(FINISHED, 300, "the bot did not finish level 1 at 3x")
        ratio = browser.eval("canvas.width/canvas.clientWidth")
        view = browser.eval("Module.skitterViewRatio")
        assert 1 <= view <= min(2, ratio) and ratio < 3.01, "the canvas at %.2fx, the view at %sx" % (ratio, view)
        print("web_bot: at 390 x 844, 3x the canvas is drawn at %.2fx, the 3D view at %.2fx (%s)"
              % (ratio, view, browser.text("stats")))
        browser.phone(844, 390, 3)
        time.sleep(0.5)
        shown = browser.eval("getComputedStyle(document.getElementById('rotate')).display")
        assert shown == "flex", "a phone held sideways is not asked to turn (%s)" % shown
        print("web_bot: a phone held sideways is asked to turn")
    finally:
        browser.phone(405, 720, 1)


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
        # 1. A new visitor on a phone's link; then offline.
        first_visit(browser, server, url, work)

        # 2. The bot wins levels 1-7 in the page, and the console holds no error.
        browser.console.clear()
        browser.open(url + "?autoplay=1&levels=1-7&seed=2")
        browser.wait(FINISHED, 1200, "the bot did not finish levels 1-7")
        lines = report(browser)
        won = {r["level"] for r in lines if r.get("result") == "won"}
        status, stats = browser.text("status"), browser.text("stats")
        assert status == "exit 0", "the bot's run ended with %r; report: %s" % (status, lines)
        assert set(range(1, 8)) <= won, "levels 1-7 were not all won in the page: %s" % lines
        assert not errors(browser), "console errors over levels 1-7: %s" % errors(browser)[:5]
        assert not any(CONFIG_ERROR in text for _, text in browser.console), "the progress bar's configuration is wrong"
        browser.wait(STORED, 30, "the progress did not reach the browser's storage")
        print("web_bot: levels 1-7 won in the page with no console error (%s)" % stats)
        saved = max(won) + 1

        # 3. What the page says when it cannot go on; the benchmarks' room, which ends on its own.
        failures(browser, url)
        render_room(browser, url)

        # 4. A reload: the next game is the saved level, not level 1.
        goes_on(browser, url, saved, "after a reload")
    finally:
        browser.close()

    # 5. A new browser on the same profile (a closed tab): the progress is still there, and the
    # page at 405 x 720 shows the room and the HUD.
    browser = Browser(profile, log)
    try:
        goes_on(browser, url, saved, "in a new browser on the same profile")
        browser.open(url)
        browser.wait(RUNNING, 120, "the page did not start")
        # The banner comes when its load is answered, in game time: a loaded machine draws few
        # frames a second, so look again for a while before calling a picture wrong.
        shot = os.path.join(work, "shot.png")
        for _ in range(10):
            time.sleep(3)
            browser.screenshot(shot)
            problems = web_png.check_room_and_hud(shot)
            if not problems:
                break
        assert not problems, "the screenshot %s: %s" % (shot, "; ".join(problems))
        print("web_bot: the page at 405 x 720 shows the room and the HUD")

        # 6. A finger on START begins the level: the button goes away; after a reload, so does a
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
            assert web_png.progress_bar_shown(after), "no progress bar in the level (%s)" % after
            print("web_bot: %s on START began the level" % name)

        # 7. The bot's other options arrive as URL parameters too: a weapon and a player profile.
        browser.open(url + "?autoplay=1&levels=1-1&seed=2&weapon=Kunai&player=human")
        browser.wait(FINISHED, 300, "the bot did not finish level 1 with the kunai")
        lines = report(browser)
        assert lines and all(r.get("weapon") == "Kunai" and r.get("player") == "human" for r in lines), \
            "the weapon and player parameters did not reach the bot: %s" % lines
        print("web_bot: ?weapon=Kunai&player=human played level 1 with the kunai as the human profile")

        # 8. Storage that is full, then blocked.
        storage_refused(browser, url)

        # 9. Fingers, a frozen page and a second tab; then a phone's 3x screen.
        in_play(browser, url, work)
        phone(browser, url)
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
