"""The browser test's screenshot: a small PNG reader and the checks of what the page shows."""
import struct
import zlib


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


def average(rows, x, y, r=2):
    """The mean colour of the (2r+1)-pixel square around x, y."""
    px = [rows[j][i] for j in range(y - r, y + r + 1) for i in range(x - r, x + r + 1)]
    return tuple(sum(p[k] for p in px) // len(px) for k in range(3))


# What the menu of the player's first level shows at 405 x 720, laid out above the banner's band,
# at places that do not move: (what, x, y, test). The shop and the manual come with later levels.
KNOWN_PIXELS = [
    ("HUD: the coin icon, gold", 30, 33, lambda r, g, b: r > 170 and 110 < g < 210 and b < 90),
    ("HUD: the top bar's band, dark", 300, 60, lambda r, g, b: max(r, g, b) < 80),
    ("HUD: the START button, green", 140, 508, lambda r, g, b: g > r + 60 and g > b + 40),
    ("HUD: the banner, pale", 200, 700, lambda r, g, b: min(r, g, b) > 150),
    ("room: the floor, brown", 200, 410, lambda r, g, b: r > g > b and 120 < r < 230),
    ("room: the rug, light blue", 150, 470, lambda r, g, b: b > r + 30 and b > 180),
    ("room: the window, pale blue", 130, 250, lambda r, g, b: b > r and b > 170),
]


START = (202, 508)  # the middle of the START button


def start_shown(path):
    _, _, rows = read_png(path)
    test = next(t for what, _, _, t in KNOWN_PIXELS if "START" in what)
    return test(*average(rows, 140, 508))


def check_room_and_hud(path):
    """The problems found in the screenshot; empty when it shows the room and the HUD."""
    width, height, rows = read_png(path)
    if (width, height) != (405, 720):
        return ["it is %dx%d, not 405x720" % (width, height)]
    problems = []
    for what, x, y, test in KNOWN_PIXELS:
        colour = average(rows, x, y)
        if not test(*colour):
            problems.append("%s at %d,%d is %s" % (what, x, y, colour))
    return problems


def loading_bar_shown(path):
    """The loading screen: the gold title above the bar (its track or its green fill), mid-page."""
    width, height, rows = read_png(path)
    x = width // 2
    column = [rows[y][x] for y in range(height)]
    track = [y for y, (r, g, b) in enumerate(column)
             if (abs(r - 44) < 12 and abs(g - 51) < 12 and abs(b - 59) < 12) or (g > r + 60 and g > b + 60)]
    title = any(r > 200 and 150 < g < 220 and b < 120 for row in rows[:height // 2 + 40] for r, g, b in row[x - 60:x + 60])
    return len(track) >= 8 and title


def progress_bar_shown(path):
    """A level's progress bar at 405 x 720, above the banner's band: a bed at each end and the
    level dots between them (grey ahead, yellow for this level, green behind) on the dark bar."""
    _, _, rows = read_png(path)
    beds = [average(rows, x, 104) for x in (83, 322)]
    if not all(b > 200 and b > r + 60 for r, g, b in beds):
        return False
    dots, inside = 0, False
    for x in range(105, 300):
        dot = max(rows[104][x]) > 85
        dots += dot and not inside
        inside = dot
    return dots >= 5
