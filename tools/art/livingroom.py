# The living room's furniture and shell (assets/Models/LivingRoom.glb), one node per part of the
# template tools/roomgen/livingroom.py writes ("LivingRoom.glb#SofaBase" for Sofa/Base), and the
# cupboard tools/roomgen/levels.py stands in this room's levels as the hiding place. Each node
# fills the unit primitive it replaces (box: 1 across; cylinder: 1 across, 2 tall), so the
# template keeps its scales and colliders. Pieces are modelled at their real size where the
# template puts them, their ambient occlusion baked together with the room and its loose props,
# and only then scaled into their unit frames.
import json
import math
import os
import sys

import bmesh
import bpy
from mathutils import Matrix, Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib as A  # noqa: E402

A.reset()
ROOM = os.path.join(A.ROOT, "assets", "Rooms", "LivingRoom.json")


# The template's colours; its own materials replace these in the game.
PARQUET = A.material("Parquet", (0.78, 0.64, 0.46), 0.5)
SOFA = A.material("Sofa", (0.28, 0.42, 0.58), 0.9)
LEATHER = A.material("Leather", (0.55, 0.28, 0.16), 0.5)
ASH = A.material("Ash", (0.82, 0.72, 0.56), 0.6)
EBONY = A.material("Ebony", (0.2, 0.15, 0.12), 0.5)
SCREEN = A.material("Screen", (0.05, 0.06, 0.08), 0.1)
CHROME = A.material("Chrome", (0.75, 0.77, 0.8), 0.2)
RUG = A.material("Rug", (0.62, 0.66, 0.7), 0.95)
CURTAIN = A.material("Curtain", (0.62, 0.18, 0.25), 0.9)
PAPER = A.material("Paper", (0.93, 0.92, 0.86), 0.8)
SHADE = A.material("Shade", (1.0, 0.92, 0.72), 0.8)
WALNUT = A.material("Walnut", (0.55, 0.36, 0.2), 0.65)
PLUM = A.material("Plum", (0.45, 0.36, 0.5), 0.6)


# ---- shapes, in metres about the part's centre ----

def _new_faces(bm, make, slot):
    """Runs `make()` and gives the faces it added material slot `slot`."""
    before = set(bm.faces)
    make()
    for f in bm.faces:
        if f not in before:
            f.material_index = slot


STEP = 0.8  # on large faces, the longest stretch without a vertex for the baked light to fall on


def rbox(bm, size, centre=(0, 0, 0), r=0.01, segs=1, slot=0, step=None):
    """A box with rounded edges of radius `r`, cut across every `step` metres where it is longer."""
    def make():
        verts = A.box(bm, size, centre)
        edges = list({e for v in verts for e in v.link_edges})
        bmesh.ops.bevel(bm, geom=edges, offset=min(r, min(size) * 0.49), offset_type="OFFSET", segments=segs,
                        profile=0.5, affect="EDGES", clamp_overlap=True)
        for axis in range(3):
            cuts = math.ceil(size[axis] / step) - 1 if step else 0
            for k in range(cuts):
                at = Vector(centre)
                at[axis] += size[axis] * ((k + 1) / (cuts + 1) - 0.5)
                faces = list({f for f in bm.faces if f not in before})
                bmesh.ops.bisect_plane(bm, geom=faces + list({e for f in faces for e in f.edges}) +
                                       list({v for f in faces for v in f.verts}), dist=1e-5, plane_co=at,
                                       plane_no=Vector([1 if i == axis else 0 for i in range(3)]))
    before = set(bm.faces)
    _new_faces(bm, make, slot)


def plain(bm, size, centre=(0, 0, 0), slot=0):
    """A box with sharp edges, for small or hidden bits."""
    _new_faces(bm, lambda: A.box(bm, size, centre), slot)


def revolve(bm, profile, segments=16, slot=0, place=None):
    """A surface of revolution about y through (radius, y) points, faces outwards along the profile,
    moved by the matrix `place` if given."""
    def make():
        rings = []
        for r, y in profile:
            if r < 1e-6:
                rings.append([bm.verts.new((0, y, 0))] * segments)
                continue
            rings.append([bm.verts.new((r * math.cos(2 * math.pi * k / segments), y,
                                        r * math.sin(2 * math.pi * k / segments))) for k in range(segments)])
        for r0, r1 in zip(rings, rings[1:]):
            for k in range(segments):
                quad = [r0[k], r1[k], r1[(k + 1) % segments], r0[(k + 1) % segments]]
                quad = [v for i, v in enumerate(quad) if v not in quad[:i]]
                if len(quad) >= 3:
                    bm.faces.new(quad)
        if place:
            made = {v for ring in rings for v in ring}
            bmesh.ops.transform(bm, matrix=place, verts=list(made))
    _new_faces(bm, make, slot)


def grid(bm, origin, u, v, nu, nv, slot=0):
    """A flat grid from `origin` spanning vectors u and v, facing u x v: AO needs the vertices."""
    origin, u, v = Vector(origin), Vector(u), Vector(v)
    def make():
        vs = [[bm.verts.new(origin + u * (i / nu) + v * (j / nv)) for j in range(nv + 1)] for i in range(nu + 1)]
        for i in range(nu):
            for j in range(nv):
                bm.faces.new((vs[i][j], vs[i + 1][j], vs[i + 1][j + 1], vs[i][j + 1]))
    _new_faces(bm, make, slot)


# ---- the pieces: path in the template -> (node, materials, build(bm, size)) ----
# `size` is the part's extent in metres (a cylinder's is its diameter, height, diameter).

def shell_face(axis_u, axis_v, side, cells):
    """The room side of a shell box: a grid on its face at `side` (+1/-1 along the third axis)."""
    def build(bm, s):
        u = Vector([s[i] if i == axis_u else 0 for i in range(3)])
        v = Vector([s[i] if i == axis_v else 0 for i in range(3)])
        w = 3 - axis_u - axis_v
        n = Vector([s[i] / 2 * side if i == w else 0 for i in range(3)])
        nu, nv = max(1, round(s[axis_u] / cells)), max(1, round(s[axis_v] / cells))
        if u.cross(v).dot(n) < 0:  # the grid must face into the room (along `side`)
            u, v, nu, nv = v, u, nv, nu
        grid(bm, n - u / 2 - v / 2, u, v, nu, nv)
    return build


def board(r=0.008, segs=1, span=None, step=None):
    """A bevelled board; `span` (axis, length) ends it where it meets the boards it stands between,
    so that no vertex the light is baked at lies buried inside them."""
    def build(bm, s):
        size = s.copy()
        if span:
            size[span[0]] = span[1]
        rbox(bm, size, r=r, segs=segs, step=step)
    return build


def cushion(r):
    # Soft edges all round: seat, back and arm pads.
    return lambda bm, s: rbox(bm, s, r=r, segs=2)


def tv_stand(bm, s):
    x, y, z = (c / 2 for c in s)
    rbox(bm, (s[0], 0.04, s[2]), (0, y - 0.02, 0), r=0.012, step=STEP)
    rbox(bm, (s[0] - 0.04, s[1] - 0.1, s[2] - 0.04), (0, -y + 0.06 + (s[1] - 0.1) / 2, 0), r=0.01, step=STEP)
    for cx in (-x / 2, x / 2):  # two drawer fronts on the front (-z)
        rbox(bm, (x - 0.08, s[1] - 0.16, 0.012), (cx, -y + 0.09 + (s[1] - 0.16) / 2, -z + 0.026), r=0.004, segs=1)
        rbox(bm, (0.16, 0.015, 0.02), (cx, y - 0.1, -z + 0.01), r=0.005, segs=1, slot=1)
    rbox(bm, (s[0] - 0.1, 0.06, s[2] - 0.1), (0, -y + 0.03, 0), r=0.01, slot=1)


def tv_screen(bm, s):
    # A thin bezel; the picture lies flush with its front, a little in from the edges.
    z = s[2] / 2
    rbox(bm, (s[0], s[1], s[2] - 0.003), (0, 0, 0.0015), r=0.012)
    plain(bm, (s[0] - 0.05, s[1] - 0.07, 0.003), (0, 0.01, -z + 0.0015), slot=1)


def curtain(bm, s):
    # Folds across the width, the room side of the cloth (the window is behind it).
    x, y, z = (c / 2 for c in s)
    nu, nv = 12, 2
    vs = []
    for i in range(nu + 1):
        depth = (math.sin(i / nu * math.pi * 4) + 1) / 2 * s[2]
        vs.append([bm.verts.new((-x + s[0] * i / nu, -y + s[1] * j / nv, -z + depth)) for j in range(nv + 1)])
    for i in range(nu):
        for j in range(nv):
            bm.faces.new((vs[i][j], vs[i][j + 1], vs[i + 1][j + 1], vs[i + 1][j]))


def seat(bm, s):
    # A frame on four feet under one seat cushion, or two on a sofa.
    x, y, z = (c / 2 for c in s)
    foot = 0.06
    frame = (s[1] - foot) * 0.45
    rbox(bm, (s[0], frame, s[2]), (0, -y + foot + frame / 2, 0), r=0.03, step=STEP)
    pad = s[1] - foot - frame
    n = 2 if s[2] > 1.5 else 1
    w = s[2] / n
    for i in range(n):
        rbox(bm, (s[0] - 0.02, pad, w - 0.01), (0.01, y - pad / 2, -z + w * (i + 0.5)), r=0.06, segs=2, step=STEP)
    for cx in (-x + 0.06, x - 0.06):
        for cz in (-z + 0.06, z - 0.06):
            plain(bm, (0.05, foot + 0.01, 0.05), (cx, -y + (foot + 0.01) / 2, cz), slot=1)


def seat_back(bm, s):
    z = s[2] / 2
    n = 2 if s[2] > 1.5 else 1
    w = s[2] / n
    for i in range(n):
        rbox(bm, (s[0], s[1], w - 0.01), (0, 0, -z + w * (i + 0.5)), r=min(0.07, s[0] * 0.4), segs=2, step=STEP)


def table_frame(bm, s):
    # Four legs, an apron under the top and a shelf near the floor: a table, not a block.
    x, y, z = (c / 2 for c in s)
    leg = 0.045
    for cx in (-x + leg / 2, x - leg / 2):
        for cz in (-z + leg / 2, z - leg / 2):
            plain(bm, (leg, s[1], leg), (cx, 0, cz))
    rbox(bm, (s[0] - 0.01, 0.07, 0.025), (0, y - 0.035, -z + 0.02), r=0.006, segs=1)
    rbox(bm, (s[0] - 0.01, 0.07, 0.025), (0, y - 0.035, z - 0.02), r=0.006, segs=1)
    rbox(bm, (0.025, 0.07, s[2] - 0.01), (-x + 0.02, y - 0.035, 0), r=0.006, segs=1)
    rbox(bm, (0.025, 0.07, s[2] - 0.01), (x - 0.02, y - 0.035, 0), r=0.006, segs=1)
    rbox(bm, (s[0] - 0.03, 0.02, s[2] - 0.03), (0, -y + 0.08, 0), r=0.005, segs=1)


def sideboard_body(bm, s):
    # A carcass open at the front (-x) behind its two doors: top, plinth, sides, back, floor, a
    # divider where the doors meet and a shelf; the creature hides in the dark inside.
    x, y, z = (c / 2 for c in s)
    plinth, top, t = 0.06, 0.03, 0.02
    rbox(bm, (s[0], top, s[2]), (0, y - top / 2, 0), r=0.01, step=STEP)
    rbox(bm, (s[0] - 0.04, plinth, s[2] - 0.04), (0.02, -y + plinth / 2, 0), r=0.005, segs=1, slot=1)
    inner = s[1] - top - plinth
    cy = -y + plinth + inner / 2
    for cz in (-z + t / 2, z - t / 2):
        rbox(bm, (s[0] - 0.005, inner, t), (0.0025, cy, cz), r=0.004, segs=1)
    plain(bm, (t, inner, s[2] - 2 * t), (x - t / 2, cy, 0))
    plain(bm, (s[0] - t, t, s[2] - 2 * t), (-t / 2 + 0.005, -y + plinth + t / 2, 0))
    rbox(bm, (s[0] - t - 0.01, t, s[2] - 2 * t), (-t / 2, cy + 0.05, 0), r=0.003, segs=1)
    rbox(bm, (s[0] - 0.01, inner, t), (0.005, cy, 0), r=0.003, segs=1)


def sideboard_door(hinge_side):
    # A frame-and-panel door, its knob at the edge away from the hinge.
    def build(bm, s):
        x, y, z = (c / 2 for c in s)
        slab = s[0] - 0.012
        rbox(bm, (slab, s[1], s[2]), (x - slab / 2, 0, 0), r=0.006)
        rbox(bm, (0.006, s[1] - 0.14, s[2] - 0.14), (-x + 0.012 + 0.003, 0, 0), r=0.003, segs=1)
        kz = -hinge_side * (z - 0.06)
        # The knob is turned from pointing up (+y) to pointing out of the door (-x).
        revolve(bm, [(0.006, 0), (0.006, 0.004), (0.014, 0.008), (0.012, 0.012), (0, 0.012)], 6, slot=1,
                place=Matrix.Translation((-x + 0.012, y - 0.12, kz)) @ Matrix.Rotation(math.pi / 2, 4, "Z"))
    return build


def lamp_base(bm, s):
    r, h = s[0] / 2, s[1] / 2
    revolve(bm, [(0, -h), (r, -h), (r, -h * 0.3), (r * 0.8, h), (r * 0.15, h), (0, h)], 12)


def lamp_pole(bm, s):
    r, h = s[0] / 2, s[1] / 2
    # A slim tube out of a wider collar at the foot.
    revolve(bm, [(0, -h), (r, -h), (r, -h + 0.04), (r * 0.6, -h + 0.06), (r * 0.6, h), (0, h)], 8)


def lamp_shade(bm, s):
    # An open drum, wider at the bottom, with a wall thick enough to be seen from inside.
    r, h = s[0] / 2, s[1] / 2
    t = 0.008
    revolve(bm, [(r, -h), (r * 0.72, h), (r * 0.72 - t, h), (r - t, -h), (r, -h)], 10)


def ceiling_shade(bm, s):
    r, h = s[0] / 2, s[1] / 2
    revolve(bm, [(0, h), (r, h), (r * 0.97, h * 0.3), (r * 0.75, -h * 0.6), (0, -h)], 10)


def rug(bm, s):
    # A woven rug: a border band round the field, its edge turned down to the floor.
    x, y, z = (c / 2 for c in s)
    band = 0.1
    grid(bm, (-x + band, y, -z + band), (0, 0, s[2] - 2 * band), (s[0] - 2 * band, 0, 0), 6, 8)
    border = [e for e in bm.edges if e.is_boundary]
    made = bmesh.ops.extrude_edge_only(bm, edges=border)
    for f in made["geom"]:
        if isinstance(f, bmesh.types.BMFace):
            f.material_index = 1
    for v in made["geom"]:
        if isinstance(v, bmesh.types.BMVert):
            v.co.x += math.copysign(band, v.co.x) if abs(v.co.x) > x - band - 1e-4 else 0
            v.co.z += math.copysign(band, v.co.z) if abs(v.co.z) > z - band - 1e-4 else 0
    edges = [e for e in bm.edges if e.is_boundary]
    made = bmesh.ops.extrude_edge_only(bm, edges=edges)
    down = [v for v in made["geom"] if isinstance(v, bmesh.types.BMVert)]
    bmesh.ops.translate(bm, vec=(0, -s[1], 0), verts=down)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)


def door_leaf(bm, s):
    # Two raised panels on the room side (+x).
    x, y, z = (c / 2 for c in s)
    slab = s[0] - 0.008
    rbox(bm, (slab, s[1], s[2]), (-x + slab / 2, 0, 0), r=0.006)
    for cy, hgt in ((0.45, 0.85), (-0.5, 0.75)):
        rbox(bm, (0.012, hgt, s[2] - 0.24), (x - 0.006, cy, 0), r=0.004, segs=1)


# The cupboard's panels overlap where the level generator's boxes meet: each is cut back to end
# where it meets the next (T, the thickness of the boards), so that no vertex lies buried.
T = 0.04


def cupboard_back(bm, s):
    rbox(bm, (s[0] - 2 * T, s[1] - 2 * T, s[2]), r=0.006)


def cupboard_side(bm, s):
    # Up to the underside of the top; a sunk frame round a raised panel on both faces (one node
    # serves either side).
    x, y, z = (c / 2 for c in s)
    rbox(bm, (s[0] - 0.012, s[1] - T, s[2]), (0, -T / 2, 0), r=0.006)
    for side in (-1, 1):
        rbox(bm, (0.006, s[1] - 0.2, s[2] - 0.14), (side * (x - 0.003), -T / 2, 0.01), r=0.003)


def cupboard_top(bm, s):
    # A moulded top: a thick slab over a narrower step.
    x, y, z = (c / 2 for c in s)
    rbox(bm, (s[0], s[1] * 0.6, s[2]), (0, y - s[1] * 0.3, 0), r=0.01)
    rbox(bm, (s[0] - 0.02, s[1] * 0.45, s[2] - 0.02), (0, -y + s[1] * 0.225, 0.01), r=0.004)


def cupboard_bottom(bm, s):
    # The floor of the cupboard between the sides, over a kick recessed at the front (-z).
    x, y, z = (c / 2 for c in s)
    rbox(bm, (s[0] - 2 * T, s[1] * 0.5, s[2]), (0, y - s[1] * 0.25, 0), r=0.006)
    rbox(bm, (s[0] - 2 * T, s[1] * 0.55, s[2] - 0.03), (0, -y + s[1] * 0.275, 0.015), r=0.003)


def cupboard_door(bm, s):
    # A frame-and-panel door hung on its left edge (-x, seen from the front, -z); the knob at the right.
    x, y, z = (c / 2 for c in s)
    slab = s[2] - 0.014
    rbox(bm, (s[0], s[1], slab), (0, 0, z - slab / 2), r=0.008)
    rbox(bm, (s[0] - 0.18, s[1] - 0.18, 0.008), (0, 0, -z + 0.014 + 0.004), r=0.004)
    revolve(bm, [(0.008, 0), (0.008, 0.005), (0.016, 0.01), (0.014, 0.014), (0, 0.014)], 6, slot=1,
            place=Matrix.Translation((x - 0.05, 0.12, -z + 0.014)) @ Matrix.Rotation(-math.pi / 2, 4, "X"))


# Turned shapes with sharp rims keep their hard edges.
LATHED = (lamp_base, lamp_pole, lamp_shade, ceiling_shade)

PIECES = {
    # Of the shell, only the floor: shaded walls measured some 3% more frame time (software GL at
    # 720 x 1280) for little to see.
    "Floor": ("Floor", [PARQUET], shell_face(0, 2, +1, 0.8)),
    "Skirting": ("Skirting", [EBONY], board()),
    "Television/Stand": ("TvStand", [EBONY, CHROME], tv_stand),
    "Television/Screen": ("TvScreen", [EBONY, SCREEN], tv_screen),
    "Television/Foot": ("TvFoot", [CHROME], board(0.03)),
    "Bookcase/SideL": ("BookcaseSide", [ASH], board(step=STEP)),
    "Bookcase/SideR": ("BookcaseSide", [ASH], board(step=STEP)),
    "Bookcase/Shelf1": ("BookcaseShelf1", [ASH], board(span=(0, 1.2))),
    "Bookcase/Shelf2": ("BookcaseShelf2", [ASH], board(span=(0, 1.2))),
    "Bookcase/Shelf3": ("BookcaseShelf3", [ASH], board(span=(0, 1.2))),
    "Window/FrameTop": ("WindowFrameTop", [PAPER], board(0.012)),
    "Window/FrameBottom": ("WindowSill", [PAPER], board(0.012)),
    "Window/FrameLeft": ("WindowFrameSide", [PAPER], board(0.012, span=(1, 1.2))),
    "Window/FrameRight": ("WindowFrameSide", [PAPER], board(0.012, span=(1, 1.2))),
    "Window/CurtainLeft": ("Curtain", [CURTAIN], curtain),
    "Window/CurtainRight": ("Curtain", [CURTAIN], curtain),
    "Sofa/Base": ("SofaBase", [SOFA, EBONY], seat),
    "Sofa/Back": ("SofaBack", [SOFA], seat_back),
    "Sofa/ArmN": ("SofaArm", [SOFA], cushion(0.07)),
    "Sofa/ArmS": ("SofaArm", [SOFA], cushion(0.07)),
    "CoffeeTable/Frame": ("CoffeeTableFrame", [EBONY], table_frame),
    "Armchair/Seat": ("ArmchairSeat", [LEATHER, EBONY], seat),
    "Armchair/Back": ("ArmchairBack", [LEATHER], seat_back),
    "Armchair/ArmN": ("ArmchairArm", [LEATHER], cushion(0.05)),
    "Armchair/ArmS": ("ArmchairArm", [LEATHER], cushion(0.05)),
    "Sideboard/Body": ("SideboardBody", [ASH, EBONY], sideboard_body),
    "Sideboard/DoorSouthPivot/DoorSouth": ("SideboardDoorSouth", [EBONY, CHROME], sideboard_door(-1)),
    "Sideboard/DoorNorthPivot/DoorNorth": ("SideboardDoorNorth", [EBONY, CHROME], sideboard_door(+1)),
    "FloorLamp/Base": ("FloorLampBase", [CHROME], lamp_base),
    "FloorLamp/Pole": ("FloorLampPole", [CHROME], lamp_pole),
    "FloorLamp/Shade": ("FloorLampShade", [SHADE], lamp_shade),
    "Rug": ("Rug", [RUG, CURTAIN], rug),
    "Painting/Frame": ("PaintingFrame", [ASH], board(0.012)),
    "Door/Leaf": ("DoorLeaf", [EBONY], door_leaf),
    "Door/FrameTop": ("DoorFrameTop", [ASH], board(0.015)),
    "WallShelf/Board": ("WallShelfBoard", [ASH], board()),
    "WallShelf/Frame": ("PhotoFrame", [EBONY], board(0.006)),
    "Poster/Frame": ("PosterFrame", [ASH], board(0.008)),
    "CeilingLamp/Shade": ("CeilingShade", [SHADE], ceiling_shade),
    # The hiding place of this room's levels, named "LivingRoom.glb#Cupboard<panel>" by the level
    # generator (both sides are CupboardSide).
    "Cupboard/Back": ("CupboardBack", [WALNUT], cupboard_back),
    "Cupboard/SideLeft": ("CupboardSide", [WALNUT], cupboard_side),
    "Cupboard/SideRight": ("CupboardSide", [WALNUT], cupboard_side),
    "Cupboard/Top": ("CupboardTop", [WALNUT], cupboard_top),
    "Cupboard/Bottom": ("CupboardBottom", [WALNUT], cupboard_bottom),
    "Cupboard/Door": ("CupboardDoor", [PLUM, WALNUT], cupboard_door),
}
CUPBOARD_LEVEL = 42  # a living-room level with a hiding place
CUPBOARD_AWAY = Vector((0, 0, -20))  # far enough from the room for the bake not to see it


# ---- the room as the template places it ----

def placements():
    """Every meshed part of the template: path -> (primitive, centre in the room, scale, rotation)."""
    with open(ROOM) as f:
        room = json.load(f)["objects"][0]
    out = {}
    def walk(o, path, at):
        pos = Vector(o.get("position", (0, 0, 0))) + at
        for c in o.get("components", []):
            if c.get("type") == "MeshRenderer":
                out[path] = (c["mesh"], pos, Vector(o.get("scale", (1, 1, 1))), o.get("rotation", [0, 0, 0]))
        for child in o.get("children", []):
            walk(child, (path + "/" if path else "") + child["name"], pos)
    for child in room["children"]:
        walk(child, child["name"], Vector())
    return out


def extent(mesh, scale):
    """A primitive's size in metres: the unit cylinder is 2 tall."""
    return Vector((scale.x, scale.y * 2, scale.z)) if mesh.endswith("cylinder") else scale.copy()


def stand_in(path, mesh, centre, size):
    """A plain box where a loose prop or an unmodelled part stands, so the bake sees it."""
    return A.part("Occluder" + path.replace("/", ""), lambda bm: A.box(bm, size, centre), [])


def cupboard_placements():
    """The hiding place the level generator puts in this room's levels (tools/roomgen/levels.py),
    panel by panel, stood on its own floor away from the room: its spot varies by level."""
    def find(o):
        if isinstance(o, dict):
            if str(o.get("name", "")).startswith("Cupboard") and "children" in o:
                return o
            o = list(o.values())
        if isinstance(o, list):
            for v in o:
                found = find(v)
                if found:
                    return found
        return None
    with open(os.path.join(A.ROOT, "assets", "Level", "Level_%d.json" % CUPBOARD_LEVEL)) as f:
        cupboard = find(json.load(f))
    out = {}
    def walk(o, path, at):
        pos = Vector(o.get("position", (0, 0, 0))) + at
        if "scale" in o:
            out["Cupboard/" + path] = ("primitive:box", pos, Vector(o["scale"]), [0, 0, 0])
        for child in o.get("children", []):
            walk(child, child["name"], pos)
    for child in cupboard["children"]:
        walk(child, child["name"], CUPBOARD_AWAY)
    return out


def build_part(path, mesh, centre, scale):
    node, mats, build = PIECES[path]
    size = extent(mesh, scale)
    if build in LATHED:
        obj = A.part(node, lambda bm: build(bm, size), mats, hard_angle=50)
    else:
        # Normals weighted by face area: flat sides stay flat, the bevels round their edges, and a
        # vertex needs one normal only (a third of the vertices of split hard edges).
        obj = A.part(node, lambda bm: build(bm, size), mats, hard_angle=180)
        obj.modifiers.new("Normals", "WEIGHTED_NORMAL").mode = "FACE_AREA"
    obj.location = centre
    obj["unit"] = [1 / c for c in scale]
    return obj


def settle_ao(obj, dark=0.02, contact=0.7):
    """Cycles' occlusion as the game multiplies it in. The template's pieces overlap (an arm sinks
    into the seat): a vertex inside another piece bakes black and would darken the visible face
    around it, so it takes a contact shade from its neighbours that see light. The shader
    multiplies colours as they are shown, so the light, a linear amount, is encoded for display."""
    me = obj.data
    ao = me.color_attributes["AO"]
    per_vertex = [[] for _ in me.vertices]
    for loop in me.loops:
        per_vertex[loop.vertex_index].append(ao.data[loop.index].color[0])
    shade = [sum(v) / len(v) if v else 1 for v in per_vertex]
    near = [[] for _ in me.vertices]
    for e in me.edges:
        a, b = e.vertices
        near[a].append(b)
        near[b].append(a)
    fixed = list(shade)
    for i, v in enumerate(shade):
        if v < dark:
            lit = [shade[j] for j in near[i] if shade[j] >= dark]
            fixed[i] = contact * sum(lit) / len(lit) if lit else contact * 0.5
    for loop in me.loops:
        v = loop.vertex_index
        g = (fixed[v] if shade[v] < dark else ao.data[loop.index].color[0]) ** (1 / 2.2)
        ao.data[loop.index].color = (g, g, g, 1)


placed = placements()
placed.update(cupboard_placements())
parts, occluders, made = [], [], {}
for path, (mesh, centre, scale, rot) in placed.items():
    if path not in PIECES:
        if not path.endswith(("Glass", "Leaves")):  # light passes the window and the leaves
            occluders.append(stand_in(path, mesh, centre, extent(mesh, scale)))
        continue
    assert rot == [0, 0, 0], path + ": modelled parts stand unrotated"
    node = PIECES[path][0]
    if node in made:  # a twin (the other arm of a chair): one node, its light baked at the first
        assert made[node] == scale, path + ": twins share a size"
        continue
    made[node] = scale
    parts.append(build_part(path, mesh, centre, scale))
missing = set(PIECES) - set(placed)
assert not missing, "not in the template: %s" % sorted(missing)
cupboard_floor = A.part("CupboardFloor", lambda bm: A.box(bm, (4, 0.02, 4), CUPBOARD_AWAY + Vector((0, -0.01, 0))), [])
door = next(p for p in parts if p.name == "CupboardDoor")

scene = bpy.context.scene
scene.render.threads_mode = "FIXED"
scene.render.threads = 3
# The door swings: it is baked on its own, over the floor.
door.hide_render = True
# The lamp shades glow: no shade on them.
A.bake_ao([p for p in parts if SHADE not in p.data.materials[:] and p is not door], occluders, samples=128,
          distance=0.4)
body = [p for p in parts if p.name.startswith("Cupboard") and p is not door]
for p in body:
    p.hide_render = True
door.hide_render = False
A.bake_ao([door], [cupboard_floor], samples=128, distance=0.4)

for obj in parts:
    if obj.data.color_attributes.get("AO"):
        settle_ao(obj)

# Into each part's unit frame, about its centre: the template's scale brings it back.
for obj in parts:
    obj.data.transform(Matrix.Diagonal((*obj["unit"], 1)))
    obj.location = (0, 0, 0)
    obj.data.update()
total = 0
for obj in parts:
    n = A.triangles(obj)
    total += n
    ao = obj.data.color_attributes.get("AO")
    shade = [c.color[0] for c in ao.data] if ao else [1]
    print(f"{obj.name}: {n} triangles, AO {min(shade):.2f}..{sum(shade) / len(shade):.2f}")
print(f"total: {total} triangles")
A.export("LivingRoom", parts)
