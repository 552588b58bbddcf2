#!/usr/bin/env python3
"""Skitter beside its peers (bench/peers): the micro-scene, its rays alone, its physics alone,
the room drawn with and without shadows (by our GL renderer beside Godot's, and in the browser
page beside three.js), the memory of a long offscreen run, and the crowds of bench/crowd.

Runs are interleaved (ours, peer, ours, peer, ...) over several rounds and medians compared:
the machine's load moves absolute times, the ratios much less.
Usage: bench_peers.py BUILD_DIR [--rounds N] [--frames N] [--web DIR] [--web-only]
"""
import argparse
import importlib.machinery
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import types

HERE = os.path.dirname(os.path.abspath(__file__))
PEERS = os.path.join(HERE, "peers")
ROOT = os.path.dirname(HERE)
XVFB = ["xvfb-run", "-a", "-s", "-screen 0 720x1280x24"]
# Software WebGL in one headless Chromium for both pages, at 720 x 1280 and pixel ratio 1. Frames
# are not held to 60 a second: at that cap both pages draw the room without shadows at 16.7 ms.
CHROMIUM_GL = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
               "--disable-frame-rate-limit"]
WEB_WARM, WEB_FRAMES = 60, 300


def run(cmd, env=None, cwd=None):
    """Output and peak resident megabytes of one run."""
    full_env = dict(os.environ, **(env or {}))
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=full_env, cwd=cwd)
    out = proc.stdout.read().decode(errors="replace")
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    return out, usage.ru_maxrss / 1024.0, proc.returncode


def field(out, name):
    m = re.search(name + r"=([0-9.]+)", out)
    return float(m.group(1)) if m else None


def build_raw(build):
    exe = os.path.join(build, "peers", "raw-microscene")
    src = os.path.join(PEERS, "raw-bullet", "microscene.cpp")
    if not os.path.exists(exe) or os.path.getmtime(exe) < os.path.getmtime(src):
        os.makedirs(os.path.dirname(exe), exist_ok=True)
        flags = subprocess.check_output(["pkg-config", "--cflags", "--libs", "bullet"]).decode().split()
        subprocess.check_call(["g++", "-O2", "-std=c++17", src, *flags, "-o", exe])
    return exe


def load_script(name, path):
    loader = importlib.machinery.SourceFileLoader(name, path)
    module = types.ModuleType(loader.name)
    loader.exec_module(module)
    return module


def web_rounds(web, rounds, home):
    """The render room in our page (?scene=room) and in three.js's, both served from 127.0.0.1
    and opened in turn in one headless Chromium, with and without shadows: mean frame times in
    microseconds by run name, and the last figures each page wrote."""
    sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
    import web_bot  # the e2e tests' DevTools client
    web_serve = load_script("web_serve", os.path.join(ROOT, "scripts", "web-serve"))
    ours = web_serve.serve(web)
    three = web_serve.serve(os.path.join(PEERS, "web-three"))
    query = "frames=%d&warm=%d&shadows=" % (WEB_FRAMES, WEB_WARM)
    pages = {}
    for s in ("1", "0"):
        # name -> (address, element with its JSON line, its mean in ms)
        pages["web render" + s] = ("http://127.0.0.1:%d/?scene=room&stats=1&%s%s" % (ours.server_address[1], query, s),
                                   "stats", "meanMs")
        # Phong with our material's highlight (smoothness 0.2), and three.js's plain Lambert.
        for mat in ("phong", "lambert"):
            pages["three-%s render%s" % (mat, s)] = (
                "http://127.0.0.1:%d/index.html?mat=%s&%s%s" % (three.server_address[1], mat, query, s), "report", "mean_ms")
    times, last = {k: [] for k in pages}, {}
    log = open(os.path.join(home, "chromium.log"), "wb")
    browser = web_bot.Browser(os.path.join(home, "chromium"), log, 720, 1280, CHROMIUM_GL)
    try:
        for r in range(rounds):
            print(f"web round {r + 1}/{rounds}", file=sys.stderr, flush=True)
            for name, (url, element, mean) in pages.items():
                browser.open(url)
                try:
                    browser.wait(web_bot.FINISHED, 300, name)
                    line = json.loads(browser.text(element))
                except (AssertionError, ValueError) as e:
                    print(f"  {name}: failed: {e}", file=sys.stderr)
                    continue
                times[name].append(line[mean] * 1000)
                last[name] = line
    finally:
        browser.close()
        ours.shutdown()
        three.shutdown()
    return times, last


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--frames", type=int, default=600)
    ap.add_argument("--memory-frames", type=int, default=3000)
    ap.add_argument("--web", default=os.path.join(ROOT, "build", "web"), help="the browser build (make web)")
    ap.add_argument("--web-only", action="store_true", help="only the rows drawn in the browser")
    a = ap.parse_args()
    build = os.path.abspath(a.build)
    ours = os.path.join(build, "microscene")
    room_ours = os.path.join(build, "roomrender")
    raw = build_raw(build)
    godot = shutil.which("godot3-server")
    godot_gl = shutil.which("godot3")
    xvfb = shutil.which("xvfb-run")
    home = tempfile.mkdtemp(prefix="bench-peers-home-")
    # Godot writes logs into its project: run copies, so the source tree stays clean.
    projects = os.path.join(home, "peers")
    shutil.copytree(PEERS, projects)
    room = os.path.join(projects, "godot-render", "room.json")
    f = str(a.frames)
    full, rays, physics = [f, "200", "200", "300", "1000"], [f, "0", "0", "300", "1000"], [f, "200", "200", "300", "0"]

    # name -> (command, env, cwd); measured by us_per_frame, the hits kept beside.
    runs = {
        "ours full": ([ours, *full], {}, None),
        "raw full": ([raw, *full], {}, None),
        "raw-walk full": ([raw, *full], {"WALK": "1"}, None),
        "ours rays": ([ours, *rays], {}, None),
        "raw-walk rays": ([raw, *rays], {"WALK": "1"}, None),
        "ours physics": ([ours, *physics], {}, None),
        "raw physics": ([raw, *physics], {}, None),
        "raw-defaults physics": ([raw, *physics], {"BULLET_DEFAULTS": "1"}, None),
    }
    if godot:
        runs["godot full"] = ([godot, "--path", os.path.join(projects, "godot-microscene"), "--fixed-fps", "60", "--", *full],
                              {"HOME": home}, None)
    if xvfb:
        for s in ("1", "0"):
            runs["ours render" + s] = (XVFB + [room_ours, room, "300", s, "60"], {}, None)
            if godot_gl:
                runs["godot render" + s] = (XVFB + [godot_gl, "--audio-driver", "Dummy", "--path",
                                                    os.path.join(projects, "godot-render"), "--", room, "300", s, "60"],
                                            {"HOME": home}, None)
    if a.web_only:
        runs = {}
    times = {k: [] for k in runs}
    hits, peak = {}, {}
    web_last = {}
    if os.path.isfile(os.path.join(a.web, "skitter.wasm")) and shutil.which("chromium"):
        web_times, web_last = web_rounds(os.path.abspath(a.web), a.rounds, home)
        times.update(web_times)
    else:
        print(f"no browser rows: no page in {a.web} (make web) or no chromium", file=sys.stderr)
    for r in range(a.rounds if runs else 0):
        print(f"round {r + 1}/{a.rounds}", file=sys.stderr, flush=True)
        for name, (cmd, env, cwd) in runs.items():
            out, mb, code = run(cmd, env, cwd)
            us = field(out, "us_per_frame")
            if code != 0 or us is None:
                print(f"  {name}: failed ({code}): {out.strip()[-300:]}", file=sys.stderr)
                continue
            times[name].append(us)
            if field(out, "hits") is not None:
                hits[name] = int(field(out, "hits"))
            # Under xvfb-run the process's own figure, not the wrapper's.
            peak[name] = max(peak.get(name, 0), field(out, "peak_mb") or mb)

    def med(name):
        return statistics.median(times[name]) if times.get(name) else None

    def cell(v, unit="ms"):
        return "n/a" if v is None else f"{v / 1000:.2f} {unit}"

    rows = [
        ("micro-scene (rays, physics, walkers)", "ours full", "godot full", "Godot 3.2 headless"),
        ("micro-scene", "ours full", "raw full", "raw Bullet, its rayTest"),
        ("micro-scene", "ours full", "raw-walk full", "raw Bullet, nearest-first walk"),
        ("rays only", "ours rays", "raw-walk rays", "raw Bullet, nearest-first walk"),
        ("physics only", "ours physics", "raw physics", "raw Bullet, the engine's body settings"),
        ("physics only", "ours physics", "raw-defaults physics", "raw Bullet, Bullet's defaults"),
        ("room drawn, shadows, 720x1280 window", "ours render1", "godot render1", "Godot 3.2 GLES3"),
        ("room drawn, no shadows", "ours render0", "godot render0", "Godot 3.2 GLES3"),
    ]
    for s, shadows in (("1", "shadows, 720x1280 SwiftShader"), ("0", "no shadows")):
        rows += [("room in the page, " + shadows, "web render" + s, "three-phong render" + s,
                  "three.js Phong, our highlight"),
                 ("room in the page, " + shadows, "web render" + s, "three-lambert render" + s, "three.js Lambert")]
    if a.web_only:
        rows = rows[-4:]
    print(f"\nmedians of {a.rounds} interleaved rounds, {a.frames} frames each, the page rows {WEB_FRAMES} (per frame)\n")
    print("| work | Skitter | peer | peer time | ratio | hits ours / peer | peak MB ours / peer |")
    print("|---|---|---|---|---|---|---|")
    for work, mine, theirs, label in rows:
        m, t = med(mine), med(theirs)
        ratio = f"{m / t:.2f}" if m and t else "n/a"
        h = f"{hits[mine]} / {hits[theirs]}" if mine in hits and theirs in hits else ""
        mem = f"{peak.get(mine, 0):.0f} / {peak.get(theirs, 0):.0f}" if mine in peak and theirs in peak else ""
        print(f"| {work} | {cell(m)} | {label} | {cell(t)} | {ratio} | {h} | {mem} |")
    for name, line in web_last.items():
        print(f"{name}: {json.dumps(line)}")
    if a.web_only:
        shutil.rmtree(home, ignore_errors=True)
        return

    # A long offscreen run of the game: memory must stay flat.
    stats = os.path.join(home, "stats.json")
    out, mb, code = run([os.path.join(build, "skitter"), "--frames", str(a.memory_frames), "--screenshot",
                         os.path.join(home, "last.png"), "--width", "720", "--height", "1280", "--assets",
                         os.path.join(ROOT, "assets"), "--data-dir", os.path.join(home, "data"), "--stats", stats],
                        {"SDL_VIDEODRIVER": "offscreen"})
    detail = open(stats).read().strip() if os.path.exists(stats) else out.strip()[-300:]
    print(f"\noffscreen run of {a.memory_frames} frames (--screenshot, SDL offscreen): peak {mb:.0f} MB; {detail}")

    # Crowds of creatures in a shipped room, headless and offscreen: one JSON line per run.
    print("\ncrowds (bench/crowd):")
    out, _, code = run([os.path.join(build, "crowd")])
    print(out.strip() if code == 0 else f"  crowd failed ({code}): {out.strip()[-300:]}")
    shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
