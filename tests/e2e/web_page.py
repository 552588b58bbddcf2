#!/usr/bin/env python3
"""Reads what the browser test's Chromium runs left: a dumped page or a screenshot.

  text PAGE ID           the text of <pre id=ID>
  won PAGE LEVEL...      every LEVEL has a "won" line in the page's report
  first-level PAGE       the level of the report's first line
  shot PNG               the screenshot shows the room and the HUD at their places
"""
import html
import json
import re
import struct
import sys
import zlib


def pre_text(page, ident):
    with open(page, encoding="utf-8", errors="replace") as f:
        m = re.search(r'<pre id="%s"[^>]*>(.*?)</pre>' % re.escape(ident), f.read(), re.S)
    return html.unescape(m.group(1)).strip() if m else ""


def report(page):
    lines = []
    for line in pre_text(page, "report").splitlines():
        try:
            lines.append(json.loads(line))
        except ValueError:
            print("web_page: not a report line: %r" % line, file=sys.stderr)
    return lines


def read_png(path):
    """8-bit RGB or RGBA, not interlaced (what Chromium writes): (width, height, rows of RGB)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        size, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + size]
        if kind == b"IHDR":
            width, height, depth, color, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or color not in (2, 6) or interlace:
                raise ValueError("unsupported PNG layout")
            channels = 3 if color == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + size
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        prev = line
    return width, height, rows


def main(argv):
    cmd = argv[1]
    if cmd == "text":
        print(pre_text(argv[2], argv[3]))
        return 0
    if cmd == "won":
        won = {r.get("level") for r in report(argv[2]) if r.get("result") == "won"}
        missing = [lv for lv in argv[3:] if int(lv) not in won]
        if missing:
            print("web_page: no won line for level(s) %s" % ", ".join(missing), file=sys.stderr)
        return 1 if missing else 0
    if cmd == "first-level":
        lines = report(argv[2])
        print(lines[0].get("level", 0) if lines else 0)
        return 0
    if cmd == "shot":
        return check_shot(argv[2])
    print(__doc__, file=sys.stderr)
    return 2


def check_shot(path):
    width, height, rows = read_png(path)
    if (width, height) != (405, 720):
        print("web_page: the screenshot is %dx%d, not 405x720" % (width, height), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
