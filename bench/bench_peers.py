#!/usr/bin/env python3
"""Skitter beside its peers (bench/peers): the micro-scene, its rays alone, its physics alone,
the room drawn with and without shadows, the memory of a long offscreen run, and the crowds of
bench/crowd.

Runs are interleaved (ours, peer, ours, peer, ...) over several rounds and medians compared:
the machine's load moves absolute times, the ratios much less.
Usage: bench_peers.py BUILD_DIR [--rounds N] [--frames N]
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PEERS = os.path.join(HERE, "peers")
ROOT = os.path.dirname(HERE)
XVFB = ["xvfb-run", "-a", "-s", "-screen 0 720x1280x24"]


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


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--frames", type=int, default=600)
    ap.add_argument("--memory-frames", type=int, default=3000)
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
    times = {k: [] for k in runs}
    hits, peak = {}, {}
    for r in range(a.rounds):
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
    print(f"\nmedians of {a.rounds} interleaved rounds, {a.frames} frames each (per frame)\n")
    print("| work | Skitter | peer | peer time | ratio | hits ours / peer | peak MB ours / peer |")
    print("|---|---|---|---|---|---|---|")
    for work, mine, theirs, label in rows:
        m, t = med(mine), med(theirs)
        ratio = f"{m / t:.2f}" if m and t else "n/a"
        h = f"{hits[mine]} / {hits[theirs]}" if mine in hits and theirs in hits else ""
        mem = f"{peak.get(mine, 0):.0f} / {peak.get(theirs, 0):.0f}" if mine in peak and theirs in peak else ""
        print(f"| {work} | {cell(m)} | {label} | {cell(t)} | {ratio} | {h} | {mem} |")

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
