#!/usr/bin/env python3
"""The include graph between the folders of src/: its edges, its layers and the edges that run
back up against the intended order of the rooms.

A folder is a game folder (src/level, src/player with its arms/, ...) or an area of the engine
(src/platform/core, src/platform/render, ...). An edge A -> B says some file of A includes a
file of B. Each folder stands one layer above the highest folder it includes, as far as the
cycles allow (on a cycle, the folder the most others still wait for goes first). An edge runs back up when it goes from a lower room to a higher one of

    platform < data < hunt < creatures, camera, player < ui, ads < level < app

  python3 tools/includegraph/includegraph.py [--src DIR] [--quiet]

--quiet prints only the figures and the edges back up. Exits 0 (it reports, it does not judge).
"""
import argparse
import os
import re

RANKS = {"platform": 0, "data": 1, "hunt": 2, "creatures": 3, "camera": 3, "player": 3,
         "ui": 4, "ads": 4, "level": 5, "app": 6}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path):
    parts = path.split("/")
    if parts[0] == "platform" and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0]


def rank_of(folder):
    return RANKS.get(folder.split("/")[0])


def read_edges(src):
    edges = {}  # (from, to) -> number of include lines
    for directory, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(directory, name)
            here = folder_of(os.path.relpath(path, src).replace(os.sep, "/"))
            with open(path, encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if not m or not os.path.isfile(os.path.join(src, m.group(1))):
                        continue
                    there = folder_of(m.group(1))
                    if there != here:
                        edges[(here, there)] = edges.get((here, there), 0) + 1
    return edges


def layers_of(nodes, out):
    """Bottom up: a folder goes one layer above the highest folder it includes. Where a cycle
    leaves no folder ready, the one that most others still wait for goes next, alone."""
    into = {v: {a for a in nodes if v in out[a]} for v in nodes}
    layer = {}
    while len(layer) < len(nodes):
        rest = [v for v in nodes if v not in layer]
        ready = [v for v in rest if out[v] <= layer.keys()]
        if not ready:
            ready = [max(rest, key=lambda v: (len(into[v] - layer.keys()) - len(out[v] - layer.keys()), v))]
        height = len(set(layer.values()))
        for v in ready:
            layer[v] = height
    return layer


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", default=os.path.join(os.path.dirname(__file__), "..", "..", "src"))
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args()

    edges = read_edges(os.path.normpath(args.src))
    nodes = sorted({f for e in edges for f in e})
    out = {v: {b for a, b in edges if a == v} for v in nodes}
    layer = layers_of(nodes, out)
    upward = sorted(e for e in edges if layer[e[0]] < layer[e[1]])
    back = sorted(e for e in edges if None not in (rank_of(e[0]), rank_of(e[1]))
                  and rank_of(e[0]) < rank_of(e[1]))
    height = max(layer.values(), default=-1) + 1

    if not args.quiet:
        print("edges (include lines):")
        for (a, b), n in sorted(edges.items()):
            print(f"  {a} -> {b} ({n})")
        print("layers (top first):")
        for h in range(height - 1, -1, -1):
            print(f"  {h}: " + " ".join(v for v in nodes if layer[v] == h))
        print("edges up the layers (cycles):")
        for a, b in upward:
            print(f"  {a} -> {b} ({edges[(a, b)]})")
    print("edges back up against the rooms' order:")
    for a, b in back:
        print(f"  {a} -> {b} ({edges[(a, b)]})")
    print(f"folders {len(nodes)}, layers {height}, include edges {len(edges)}, edges back up {len(back)}"
          f" (up the layers {len(upward)})")


if __name__ == "__main__":
    main()
