# The bedroom's furniture and shell (assets/Models/Bedroom.glb) for tools/roomgen/bedroom.py, and its
# cupboard for the hiding levels of tools/roomgen/levels.py. Each node fills the unit box (the unit
# cylinder for round pieces) of the primitive it replaces: modelled at its real size, then scaled down
# by it, so the room's objects keep their scales and their colliders. Ambient occlusion is baked with
# every piece placed as in assets/Rooms/Bedroom.json (the cupboard as in level 3), inside the shell.
import json
import math
import os
import sys

import bmesh
import bpy
from mathutils import Euler, Matrix, Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib as A  # noqa: E402

A.reset()
WOOD = A.material("Wood", (0.55, 0.38, 0.24), 0.65)
DARK = A.material("DarkWood", (0.36, 0.23, 0.14), 0.6)
LIGHT = A.material("LightWood", (0.78, 0.63, 0.45), 0.7)
LINEN = A.material("Linen", (0.93, 0.93, 0.9), 0.9)
BLANKET = A.material("Blanket", (0.3, 0.45, 0.7), 0.9)
METAL = A.material("Metal", (0.7, 0.72, 0.75), 0.3, metal=0.8)
CARD = A.material("Cardboard", (0.72, 0.55, 0.34), 0.9)
TAPE = A.material("Tape", (0.85, 0.75, 0.55), 0.5)
CLOTH = A.material("Curtain", (0.85, 0.72, 0.4), 0.9)
SHADE = A.material("LampShade", (1.0, 0.93, 0.75), 0.8)
PLASTER = A.material("Plaster", (0.86, 0.83, 0.76), 0.95)
BOARDS = A.material("Floor", (0.74, 0.69, 0.6), 0.6)
PAINT = A.material("Paint", (0.42, 0.52, 0.62), 0.5)


ROUND = 8  # segments around a round piece


# ---- building blocks (real size, centred on the piece's own origin) ----

def slab(bm, size, centre=(0, 0, 0), mat=0):
    A.assign(bm, A.box(bm, size, centre), mat)


def prism(bm, outline, lo, hi, mat=0):
    """The closed (x, y) `outline` (counter-clockwise) extruded from z = lo to z = hi."""
    front = [bm.verts.new((x, y, lo)) for x, y in outline]
    back = [bm.verts.new((x, y, hi)) for x, y in outline]
    faces = [bm.faces.new(list(reversed(front))), bm.faces.new(back)]
    n = len(outline)
    faces += [bm.faces.new((front[i], front[(i + 1) % n], back[(i + 1) % n], back[i])) for i in range(n)]
    for f in faces:
        f.material_index = mat
    bmesh.ops.recalc_face_normals(bm, faces=faces)


def turned(bm, profile, seg=ROUND, mat=0):
    """A round piece turned about y: `profile` is (y, radius) from the bottom up."""
    A.assign(bm, A.loft(bm, [(0, y, 0) for y, _ in profile], [r for _, r in profile], seg), mat)


def grid(bm, xs, ys, at, facing):
    """A wall, floor or ceiling face as a grid (for its baked light): points (x, y) mapped by `at`."""
    rows = [[bm.verts.new(at(x, y)) for x in xs] for y in ys]
    for j in range(len(ys) - 1):
        for i in range(len(xs) - 1):
            f = bm.faces.new((rows[j][i], rows[j][i + 1], rows[j + 1][i + 1], rows[j + 1][i]))
            f.normal_update()
            if f.normal.dot(Vector(facing)) < 0:
                f.normal_flip()


def spread(lo, hi, n):
    """n + 1 even steps from lo to hi."""
    return [lo + (hi - lo) * i / n for i in range(n + 1)]


# ---- the pieces: build(bm, size) with size (x, y, z) in metres ----

def bed_frame(bm, s):
    x, y, z = (c / 2 for c in s)
    slab(bm, (s[0], s[1] - 0.1, s[2]), (0, 0.05, 0))  # rails, on four feet
    for fx in (-1, 1):
        for fz in (-1, 1):
            slab(bm, (0.09, 0.12, 0.09), (fx * (x - 0.045), -y + 0.06, fz * (z - 0.045)))


def headboard(bm, s):
    x, y, z = (c / 2 for c in s)
    for fx in (-1, 1):  # posts
        slab(bm, (0.08, s[1], s[2]), (fx * (x - 0.04), 0, 0))
    # An arched panel between them, thinner than the posts.
    arch = [(-x + 0.08, -y + 0.35), (x - 0.08, -y + 0.35)]
    arch += [(math.cos(a) * (x - 0.08), y - 0.2 + math.sin(a) * 0.12) for a in
             (math.pi * i / 8 for i in range(9))]
    prism(bm, arch, -z * 0.6, z * 0.6)


def block(bm, s):
    # The bevel does the rest: soft and round on a mattress, a crisp edge on a block.
    slab(bm, s)


def blanket(bm, s):
    x, y, z = (c / 2 for c in s)
    slab(bm, (s[0], s[1] * 0.6, s[2] - 0.3), (0, -y * 0.4, -0.15))
    slab(bm, (s[0], s[1], 0.3), (0, 0, z - 0.15))  # the turned-down top


def nightstand(bm, s):
    x, y, z = (c / 2 for c in s)
    lo, hi = -y + 0.06, y - 0.03
    slab(bm, (s[0] - 0.01, hi - lo, s[2] - 0.03), (0, (lo + hi) / 2, 0))
    slab(bm, (s[0], 0.035, s[2]), (0, y - 0.0175, 0))  # top, overhanging
    slab(bm, (s[0] - 0.05, 0.06, s[2] - 0.06), (0, -y + 0.03, 0))  # plinth


def drawer(bm, s):
    x, y, z = (c / 2 for c in s)
    slab(bm, (s[0] * 0.5, s[1], s[2]), (-x / 2, 0, 0))
    A.assign(bm, A.tube(bm, (0, 0, 0), (x, 0, 0), 0.02, 0.024, ROUND), 1)  # knob


def lamp_base(bm, s):
    x, y = s[0] / 2, s[1] / 2
    turned(bm, [(-y, x * 0.9), (-y + 0.01, x), (-y * 0.2, x * 0.95), (y, x * 0.45)])


def lamp_stem(bm, s):
    turned(bm, [(-s[1] / 2, 0.012), (s[1] / 2, 0.012)], 6)


def lamp_shade(bm, s):
    x, y = s[0] / 2, s[1] / 2
    turned(bm, [(-y, x), (-y + 0.01, x), (y - 0.01, x * 0.62), (y, x * 0.6)])


def wardrobe(bm, s):
    x, y, z = (c / 2 for c in s)
    t = 0.03
    slab(bm, (s[0], s[1], t), (0, 0, z - t / 2))  # back
    for fx in (-1, 1):
        slab(bm, (t, s[1] - 0.12, s[2] - 0.02), (fx * (x - 0.03 - t / 2), -0.02, 0.01))
    slab(bm, (s[0], 0.08, s[2]), (0, y - 0.04, 0))  # cornice
    slab(bm, (s[0] - 0.06, 0.1, s[2] - 0.05), (0, -y + 0.05, 0.025))  # plinth
    slab(bm, (s[0] - 0.12, t, s[2] - 0.05), (0, 0.35, 0.025))  # shelf
    A.assign(bm, A.tube(bm, (-x + 0.06, 0.75, 0.05), (x - 0.06, 0.75, 0.05), 0.015, 0.015, ROUND), 1)  # rail


def panel_door(bm, s, free=1, handle="bar"):
    """A framed door, its front at -z, with raised panels; by the free edge (+x or -x) a metal bar
    (the second material) or a knob."""
    # The back half is the door, the panels stand a little proud of it, the handle further still.
    x, y, z = (c / 2 for c in s)
    slab(bm, (s[0], s[1], s[2] * 0.4), (0, 0, z * 0.6))
    split = 0.1 * s[1]
    for lo, hi in ((-y + 0.1, split - 0.04), (split + 0.04, y - 0.1)):
        slab(bm, (s[0] - 0.2, hi - lo, s[2] * 0.2), (0, (lo + hi) / 2, 0))
    hx = free * (x - 0.07)
    if handle == "bar":
        r = min(0.008, z * 0.4)
        A.assign(bm, A.tube(bm, (hx, split - 0.12, -z + r), (hx, split + 0.18, -z + r), r, r, ROUND), 1)
    else:
        A.ellipsoid(bm, (0.03, 0.03, z * 0.45), (hx, split, -z * 0.55), ROUND, 5)  # a knob in the door's paint


def hinged(free, handle="bar"):
    return lambda bm, s: panel_door(bm, s, free, handle)


def room_door(bm, s):
    # Two raised panels on the face the room sees (-x); the other lies in the wall.
    x, y, z = (c / 2 for c in s)
    slab(bm, (s[0] * 0.6, s[1], s[2]), (x * 0.4, 0, 0))
    for lo, hi in ((-y + 0.12, -0.08), (0.08, y - 0.12)):
        slab(bm, (s[0] * 0.4, hi - lo, s[2] - 0.22), (-x * 0.6, (lo + hi) / 2, 0))


def door_handle(bm, s):
    x = s[0] / 2
    A.tube(bm, (x, 0, 0), (x * 0.3, 0, 0), x * 0.9, x * 0.85, ROUND)  # rose on the door
    A.ellipsoid(bm, (x * 0.7, x * 0.75, x * 0.75), (-x * 0.2, 0, 0), ROUND, 5)


def desk_leg(bm, s):
    x, y = s[0] / 2, s[1] / 2
    turned(bm, [(-y, x * 0.7), (-y + 0.02, x * 0.75), (y - 0.03, x), (y, x)], 6)


def chair_back(bm, s):
    x, y, z = (c / 2 for c in s)
    for fz in (-1, 1):
        slab(bm, (s[0], s[1], 0.04), (0, 0, fz * (z - 0.02)))
    slab(bm, (s[0], 0.1, s[2]), (0, y - 0.05, 0))  # top rail
    for k in (-1, 1):
        slab(bm, (s[0] * 0.5, s[1] - 0.1, 0.05), (0, -0.05, k * z * 0.35))


def chair_legs(bm, s):
    x, y, z = (c / 2 for c in s)
    for fx in (-1, 1):
        for fz in (-1, 1):
            slab(bm, (0.04, s[1], 0.04), (fx * (x - 0.02), 0, fz * (z - 0.02)))
        slab(bm, (0.025, 0.03, s[2] - 0.06), (fx * (x - 0.02), -y * 0.4, 0))  # stretchers
    for fz in (-1, 1):
        slab(bm, (s[0] - 0.06, 0.05, 0.025), (0, y - 0.025, fz * (z - 0.02)))  # apron


def book(bm, s):
    # Boards and spine in the book's colour; the pages between them; the spine faces -z.
    x, y, z = (c / 2 for c in s)
    for fx in (-1, 1):
        slab(bm, (0.012, s[1], s[2]), (fx * (x - 0.006), 0, 0))
    slab(bm, (s[0], s[1], 0.014), (0, 0, -z + 0.007))
    slab(bm, (s[0] - 0.022, s[1] - 0.014, s[2] - 0.022), (0, 0, 0.004), 1)


def cardboard_box(bm, s):
    x, y, z = (c / 2 for c in s)
    slab(bm, (s[0], s[1] - 0.01, s[2]), (0, -0.005, 0))
    for fx in (-1, 1):  # the top flaps, a slit between them, and the tape across
        slab(bm, (x - 0.004, 0.01, s[2]), (fx * (x / 2 + 0.002), y - 0.005, 0))
    slab(bm, (0.05, 0.012, s[2] + 0.002), (0, y - 0.006, 0), 1)


def can(bm, s):
    x, y = s[0] / 2, s[1] / 2
    turned(bm, [(-y, x * 0.92), (-y + 0.006, x), (y - 0.008, x), (y - 0.003, x * 0.96), (y, x * 0.85)])


def curtain(bm, s):
    # Pleats: a wavy hem in the (x, z) plane, hung from the rod along y.
    x, y, z = (c / 2 for c in s)
    n = 12
    amp = z * 0.6
    front = [(-x + s[0] * i / n, -amp * math.cos(math.pi * i / 2) - 0.004) for i in range(n + 1)]
    back = [(px, pz + 0.008) for px, pz in reversed(front)]
    ring = front + back
    verts = [[bm.verts.new((px, py, pz)) for px, pz in ring] for py in (-y, y)]
    m = len(ring)
    for i in range(m):
        bm.faces.new((verts[0][i], verts[0][(i + 1) % m], verts[1][(i + 1) % m], verts[1][i]))
    bm.faces.new(list(reversed(verts[0])))
    bm.faces.new(verts[1])
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)


def picture_frame(bm, s):
    x, y, z = (c / 2 for c in s)
    b = 0.06
    for fy in (-1, 1):
        slab(bm, (s[0], b, s[2]), (0, fy * (y - b / 2), 0))
    for fz in (-1, 1):
        slab(bm, (s[0], s[1] - 2 * b, b), (0, 0, fz * (z - b / 2)))
    slab(bm, (s[0] * 0.4, s[1] - 2 * b, s[2] - 2 * b), (-x * 0.6, 0, 0))  # backing board


def cupboard_side(bm, s):
    # Feet: an arch cut out of the foot of the side, drawn in (z, y) and turned to face x.
    x, y, z = (c / 2 for c in s)
    foot = 0.07
    outline = [(-z, -y)] + [(-math.cos(a) * (z - foot), -y + math.sin(a) * 0.09)
                            for a in (math.pi * i / ROUND for i in range(ROUND + 1))] + [(z, -y), (z, y), (-z, y)]
    prism(bm, outline, -x, x)
    bmesh.ops.transform(bm, matrix=Matrix(((0, 0, 1, 0), (0, 1, 0, 0), (1, 0, 0, 0), (0, 0, 0, 1))), verts=bm.verts)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)


def shell_floor(bm, s):
    x, y, z = (c / 2 for c in s)
    grid(bm, spread(-x, x, 10), spread(-z, z, 10), lambda u, v: (u, y, v), (0, 1, 0))


def shell_ceiling(bm, s):
    x, y, z = (c / 2 for c in s)
    grid(bm, spread(-x, x, 4), spread(-z, z, 4), lambda u, v: (u, -y, v), (0, -1, 0))


def shell_wall(inward):
    """A wall's room face, its rows close together by the floor, where things meet it, and under
    the ceiling: a tall row would smear the corner's shade down the wall."""
    def build(bm, s):
        x, y, z = (c / 2 for c in s)
        rows = [-y + k for k in (0, 0.12, 0.4, 0.9)] + [y - k for k in (0.9, 0.3, 0)]
        if inward[0]:
            grid(bm, spread(-z, z, 10), rows, lambda u, v: (inward[0] * x, v, u), (inward[0], 0, 0))
        else:
            grid(bm, spread(-x, x, 10), rows, lambda u, v: (u, v, inward[2] * z), (0, 0, inward[2]))
    return build


# node: (objects that use it, the first one baking its light), build, materials, bevel.
# No far versions (_LOD1): seen from inside the room only the handle, the can and the lamp ever fall
# under the height at which one would be drawn, and they are a hundred triangles or so already.
ROOM, LEVEL = "Bedroom/", "Level_3/Cupboard1/"
SHELL = ("Floor", "Ceiling", "WallNorth", "WallSouth", "WallEast", "WallWest")
CYLINDERS = ("LampBase", "LampStem", "LampShade", "Can")  # in place of the unit cylinder, two tall
PIECES = {
    "Floor": ([ROOM + "Floor"], shell_floor, [BOARDS], 0),
    "Ceiling": ([ROOM + "Ceiling"], shell_ceiling, [PLASTER], 0),
    "WallNorth": ([ROOM + "WallNorth"], shell_wall((0, 0, -1)), [PLASTER], 0),
    "WallSouth": ([ROOM + "WallSouth"], shell_wall((0, 0, 1)), [PLASTER], 0),
    "WallEast": ([ROOM + "WallEast"], shell_wall((-1, 0, 0)), [PLASTER], 0),
    "WallWest": ([ROOM + "WallWest"], shell_wall((1, 0, 0)), [PLASTER], 0),
    "BedFrame": ([ROOM + "Bed/Frame"], bed_frame, [WOOD], 0.012),
    "Headboard": ([ROOM + "Bed/Headboard"], headboard, [DARK], 0.01),
    "Mattress": ([ROOM + "Bed/Mattress"], block, [LINEN], 0.05),
    "Blanket": ([ROOM + "Bed/Blanket"], blanket, [BLANKET], 0.02),
    "Pillow": ([ROOM + "Bed/Pillow"], block, [LINEN], 0.06),
    "Nightstand": ([ROOM + "Nightstand/Body"], nightstand, [LIGHT], 0.008),
    "Drawer": ([ROOM + "Nightstand/Drawer"], drawer, [DARK, METAL], 0.004),
    "LampBase": ([ROOM + "Nightstand/LampBase"], lamp_base, [METAL], 0),
    "LampStem": ([ROOM + "Nightstand/LampStem"], lamp_stem, [METAL], 0),
    "LampShade": ([ROOM + "Nightstand/LampShade"], lamp_shade, [SHADE], 0),
    "Wardrobe": ([ROOM + "Wardrobe/Body"], wardrobe, [DARK, METAL], 0.01),
    "WardrobeDoorLeft": ([ROOM + "Wardrobe/DoorLeftPivot/DoorLeft"], hinged(1), [WOOD, METAL], 0.005),
    "WardrobeDoorRight": ([ROOM + "Wardrobe/DoorRightPivot/DoorRight"], hinged(-1), [WOOD, METAL], 0.005),
    "Door": ([ROOM + "Door/Leaf"], room_door, [DARK], 0.006),
    "DoorHandle": ([ROOM + "Door/Handle"], door_handle, [METAL], 0),
    "DeskTop": ([ROOM + "Desk/Top"], block, [LIGHT], 0.012),
    "DeskLeg": ([ROOM + "Desk/Leg" + k for k in ("FL", "FR", "BL", "BR")], desk_leg, [METAL], 0),
    "ChairSeat": ([ROOM + "Chair/Seat"], block, [WOOD], 0.015),
    "ChairBack": ([ROOM + "Chair/Back"], chair_back, [WOOD], 0.008),
    "ChairLegs": ([ROOM + "Chair/Legs"], chair_legs, [DARK], 0),
    "ShelfSide": ([ROOM + "Bookshelf/Side", ROOM + "Bookshelf/Side2"], block, [DARK], 0.008),
    "ShelfBoard": ([ROOM + "Bookshelf/Shelf%d" % i for i in (1, 2, 3)], block, [WOOD], 0.008),
    "Book": ([ROOM + "Bookshelf/Book%d" % i for i in range(6)], book, [BLANKET, LINEN], 0),
    "CardboardBox": ([ROOM + "Boxes/BoxBig", ROOM + "Boxes/BoxSmall"], cardboard_box, [CARD, TAPE], 0.004),
    "Can": ([ROOM + "Boxes/Can"], can, [METAL], 0),
    "Curtain": ([ROOM + "Window/CurtainLeft", ROOM + "Window/CurtainRight"], curtain, [CLOTH], 0),
    "PictureFrame": ([ROOM + "Painting/Frame"], picture_frame, [DARK], 0.008),
    "CupboardBack": ([LEVEL + "Back"], block, [PAINT], 0.006),
    "CupboardSide": ([LEVEL + "SideLeft", LEVEL + "SideRight"], cupboard_side, [PAINT], 0.006),
    "CupboardTop": ([LEVEL + "Top"], block, [PAINT], 0.012),
    "CupboardBottom": ([LEVEL + "Bottom"], block, [PAINT], 0.006),
    "CupboardDoor": ([LEVEL + "DoorPivot/Door"], hinged(1, "knob"), [PAINT], 0.006),
}


# ---- placements, as the game reads the documents ----

def placements(file, into):
    """Every object of an assets document by its path: (world matrix with scale, scale, whether it
    swings open). Doors stand open, so that they keep no light off the insides they show."""
    with open(os.path.join(A.ROOT, "assets", file)) as f:
        doc = json.load(f)

    def walk(o, path, parent, swings=False):
        rot = list(o.get("rotation", (0, 0, 0)))
        for c in o.get("components", []):
            if c.get("type") == "UIAnimation" and c.get("animationType") == "LocalRotation":
                rot = [a + b for a, b in zip(rot, c["targetV3"])]
                swings = True
        rot = [math.radians(a) for a in rot]
        local = (Matrix.Translation(o.get("position", (0, 0, 0))) @ Euler(rot, "ZXY").to_matrix().to_4x4())
        world = parent @ local
        scale = o.get("scale", (1, 1, 1))
        into[path + o["name"]] = (world @ Matrix.Diagonal((*scale, 1)), scale, swings)
        for ch in o.get("children", []):
            walk(ch, path + o["name"] + "/", world, swings)
    for o in doc["objects"]:
        walk(o, "", Matrix.Identity(4))


PLACED = {}
placements("Rooms/Bedroom.json", PLACED)
placements("Level/Level_3.json", PLACED)


def make(name, build, size, unit, mats, bevel):
    """The piece at real size with its modifiers applied, then scaled to the extent of the primitive
    it replaces (`unit`). Bevels are a single chamfer with normals weighted to the big faces: they
    read as rounded for few vertices."""
    obj = A.part(name, lambda bm: build(bm, size), mats, bevel=bevel, hard_angle=80 if bevel else 35)
    if bevel:
        obj.modifiers["Bevel"].segments = 1
    weighted = obj.modifiers.new("Weighted", "WEIGHTED_NORMAL")
    weighted.keep_sharp = True
    weighted.mode = "FACE_AREA"
    apply_modifiers(obj)
    obj.data.transform(Matrix.Diagonal((*(u / c for u, c in zip(unit, size)), 1)))
    obj.data.update()
    return obj


def apply_modifiers(obj):
    deps = bpy.context.evaluated_depsgraph_get()
    me = bpy.data.meshes.new_from_object(obj.evaluated_get(deps))
    obj.modifiers.clear()
    old, obj.data = obj.data, me
    bpy.data.meshes.remove(old)
    me.name = obj.name


def soften(obj, floor=0.4, buried=0.08, contact=0.5):
    """One light value per vertex (the corners of a vertex would otherwise split it on export), that
    darkens but never blackens. A vertex buried in a neighbour (a shelf's end in its side) sees no
    sky at all: it stands for a contact, not for the dark it would spread along the whole face."""
    me = obj.data
    corners = me.color_attributes["AO"].data
    total = [0.0] * len(me.vertices)
    count = [0] * len(me.vertices)
    for loop in me.loops:
        total[loop.vertex_index] += corners[loop.index].color[0]
        count[loop.vertex_index] += 1
    for loop in me.loops:
        ao = total[loop.vertex_index] / count[loop.vertex_index]
        k = floor + (1 - floor) * (ao if ao > buried else contact)
        corners[loop.index].color = (k, k, k, 1)


exported, occluders, bakes = [], [], []
for name, (paths, build, mats, bevel) in PIECES.items():
    world, scale, swings = PLACED[paths[0]]
    unit = (1, 2, 1) if name in CYLINDERS else (1, 1, 1)
    obj = make(name, build, [k * u for k, u in zip(scale, unit)], unit, mats, bevel)
    exported.append(obj)
    bakes.append((obj, world, swings))
    for path in paths[1:]:  # the piece's other places shade its neighbours too
        twin = bpy.data.objects.new(name + "Twin", obj.data)
        bpy.context.scene.collection.objects.link(twin)
        twin.matrix_world = PLACED[path][0]
        occluders.append(twin)

# The rest of the room, as plain boxes, only for the bake (not the rug: lying flat, it would only
# darken the floor it hides, and that shade would spread round it).
for path in ("Skirting", "Window/FrameBottom", "Plant/Pot", "Desk/Paper", "Painting/Picture"):
    box = A.part("Occluder", lambda bm: A.box(bm, (1, 1, 1)), [])
    box.matrix_world = PLACED[ROOM + path][0]
    occluders.append(box)

scene = bpy.context.scene
scene.render.threads_mode = "FIXED"
scene.render.threads = 3
for obj, world, _ in bakes:
    obj.matrix_world = world
for obj, _, swings in bakes:
    # A door is seen shut as much as open: it shades only itself.
    for other in bpy.data.objects:
        other.hide_render = swings and other is not obj
    A.bake_ao([obj], samples=32, distance=0.6)
    # The shell's grid is coarse: a lighter shade there, or it would read as smudges.
    soften(obj, 0.6 if obj.name in SHELL else 0.4)
for obj in bpy.data.objects:
    obj.hide_render = False
for obj in occluders:
    bpy.data.objects.remove(obj)
for obj in exported:
    obj.matrix_world = Matrix.Identity(4)
    print(f"{obj.name}: {A.triangles(obj)} triangles")
A.export("Bedroom", exported)
