# The kitchen's furniture and room shell (assets/Models/Kitchen.glb) for tools/roomgen/kitchen.py
# and the kitchen's cupboard of tools/roomgen/levels.py. Each node replaces one primitive and fills
# its box exactly, so the template keeps its scales and colliders: a piece is modelled at its real
# size, its light baked with every piece standing where the room places it, and only then shrunk
# into the unit frame that the document's scale stretches back.
import json
import math
import os
import sys

import bmesh
import bpy
from mathutils import Matrix, Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib as A  # noqa: E402

ROOM = os.path.join(A.ROOT, "assets", "Rooms", "Kitchen.json")
HARD = math.radians(60)  # edges sharper than this keep a crease

A.reset()
bpy.context.scene.render.threads_mode = "FIXED"
bpy.context.scene.render.threads = 3
# Materials only tell the parts apart in the file: the room's documents give the colours.
CABINET = A.material("Cabinet", (0.32, 0.5, 0.42), 0.65)
WOOD = A.material("Wood", (0.7, 0.52, 0.32), 0.65)
STEEL = A.material("Steel", (0.78, 0.8, 0.83), 0.2, metal=0.8)
WHITE = A.material("White", (0.93, 0.94, 0.95), 0.3)
SHELL = A.material("Shell", (0.95, 0.9, 0.74), 0.9)
LAMP = A.material("Lamp", (1.0, 0.95, 0.8), 0.5, emission=(0.65, 0.58, 0.4))


# ---- modelling steps, in a piece's own frame at its real size ----

def block(bm, size, centre=(0, 0, 0), r=0.01, segments=1, cut=False):
    """A box with rounded edges: its flat faces keep their own normals, the rounds shade smooth."""
    before = set(bm.faces)
    verts = A.box(bm, size, centre)
    rounds = set()
    if r > 0:
        edges = list({e for v in verts for e in v.link_edges})
        rounds = set(bmesh.ops.bevel(bm, geom=verts + edges, offset=min(r, min(size) * 0.45), segments=segments,
                                     profile=0.5, affect="EDGES", clamp_overlap=True)["faces"])
    faces = [f for f in bm.faces if f not in before]
    for f in faces:
        if f not in rounds:
            for e in f.edges:
                e.smooth = False
    # Cuts a hand's breadth from the ends of a long box, so that the light baked into its vertices
    # darkens where it meets the floor, a wall or a worktop and not all along it.
    for axis in range(3 if cut else 0):
        if size[axis] > 0.35:
            for end in (-1, 1):
                co, no = Vector(centre), Vector()
                co[axis] += end * (size[axis] / 2 - 0.1)
                no[axis] = 1
                geom = list({x for f in faces for x in (*f.verts, *f.edges)}) + faces
                made = bmesh.ops.bisect_plane(bm, geom=geom, plane_co=co, plane_no=no)
                faces = list({f for x in made["geom"] if isinstance(x, bmesh.types.BMVert) for f in x.link_faces}
                             | {f for f in faces if f.is_valid})
    return faces


def front_face(faces, normal):
    n = Vector(normal)
    return max((f for f in faces if f.normal.dot(n) > 0.99), key=lambda f: f.calc_area())


def recess(bm, face, border, depth):
    """A panel sunk into `face` inside a `border`: the frame of a cabinet door."""
    made = bmesh.ops.inset_individual(bm, faces=[face], thickness=border, depth=-depth)
    for f in made["faces"] + [face]:
        for e in f.edges:
            e.smooth = False
    return face


def shaker(bm, size, centre, border=0.05, depth=0.006, facing=(0, 0, -1), r=0.006):
    faces = block(bm, size, centre, r, 1)
    recess(bm, front_face(faces, facing), border, depth)


def bar(bm, a, b, r=0.008, stand=(0, 0, 0.02)):
    """A rail handle from a to b, reaching back by `stand` to the door it is fixed to."""
    a, b, s = Vector(a), Vector(b), Vector(stand)
    size = [abs(c) + 2 * r for c in b - a + s]
    block(bm, size, (a + b + s) / 2, 0.0)


def lathe(bm, profile, segments=10):
    """A turned shape round the y axis from (y, radius) pairs, bottom first."""
    A.loft(bm, [(0, y, 0) for y, _ in profile], [r for _, r in profile], segments)


# ---- the pieces: name, build(bm, s) with s the size of the primitive's box, material ----

def rounded(r, segments=1, cut=False):
    """A plain slab, board or plank, its edges rounded by `r` (0: a sharp box)."""
    return lambda bm, s: block(bm, s, r=r, segments=segments, cut=cut)


def cabinet(bm, size, centre, doors, border=0.06):
    """A carcass whose front is split into `doors` sunken panels, one a door."""
    front = front_face(block(bm, size, centre, 0.0), (0, 0, -1))
    w = size[0]
    for i in range(1, doors):
        geom = [front, *front.edges, *front.verts]
        made = bmesh.ops.bisect_plane(bm, geom=geom, plane_co=(centre[0] - w / 2 + w * i / doors, 0, 0),
                                      plane_no=(1, 0, 0))
        halves = [f for f in {f for x in made["geom_cut"] for f in x.link_faces} if f.normal.z < -0.99]
        front = max(halves, key=lambda f: f.calc_center_median().x)
        for e in made["geom_cut"]:
            if isinstance(e, bmesh.types.BMEdge):
                e.smooth = False
    front_z = centre[2] - size[2] / 2
    for f in [f for f in bm.faces if f.normal.z < -0.99 and abs(f.calc_center_median().z - front_z) < 1e-4]:
        recess(bm, f, border, 0.008)


def counter_base(bm, s):
    w, h, d = s
    cabinet(bm, (w, h - 0.1, d), (0, 0.05, 0), 6)
    block(bm, (w - 0.04, 0.1, d - 0.1), (0, -h / 2 + 0.05, 0.05), 0.0)  # plinth set back behind the kick


def upper(bm, s):
    cabinet(bm, s, (0, 0, 0), 2)


def sink(bm, s):
    faces = block(bm, s, r=0.006, segments=1)
    top = recess(bm, front_face(faces, (0, 1, 0)), 0.04, 0.008)
    bmesh.ops.inset_individual(bm, faces=[top], thickness=0.14, depth=-0.002)  # the drain


def tap(bm, s):
    r, h = s[0] / 2, s[1]
    lathe(bm, [(-h, r), (-h + 0.02, r), (-h + 0.03, r * 0.6), (h - 0.02, r * 0.55), (h, r * 0.45)], 10)


def spout(bm, s):
    w, _, d = s
    A.loft(bm, [(0, 0.01, d / 2), (0, 0.012, 0), (0, 0.0, -d / 2 + 0.03), (0, -0.015, -d / 2 + 0.008)],
           [w * 0.22, w * 0.22, w * 0.2, w * 0.18], 8)


def ring(bm, s):
    r, h = s[0] / 2, s[1]
    lathe(bm, [(-h, r * 0.95), (h * 0.4, r), (h, r * 0.8)])


def cooking_pot(bm, s):
    r, h = s[0] / 2, s[1]
    lathe(bm, [(-h, r * 0.9), (h * 0.6, r * 0.94), (h * 0.72, r * 0.8), (h * 0.85, r * 0.18), (h, r * 0.16)])
    for x in (-1, 1):  # the handles
        block(bm, (r * 0.12, 0.02, 0.06), (x * r * 0.94, h * 0.35, 0), 0.0)


def frying_pan(bm, s):
    r, h = s[0] / 2, s[1]
    lathe(bm, [(-h, r * 0.7), (-h * 0.6, r * 0.8), (h * 0.6, r * 0.98), (h, r)])


def fridge_body(bm, s):
    # Hollow behind its door, two shelves inside, so that it is a fridge when it stands open.
    w, h, d = s
    faces = block(bm, s, r=0.03)
    recess(bm, front_face(faces, (0, 0, -1)), 0.05, d - 0.08)
    for y in (-0.2, 0.3):
        block(bm, (w - 0.1, 0.015, d - 0.12), (0, y, 0.02), 0.0)


def fridge_door(bm, s):
    w, h, d = s
    split = h * 0.3
    block(bm, (w, split - 0.006, d), (0, h / 2 - split / 2, 0), 0.018)
    block(bm, (w, h - split - 0.006, d), (0, -split / 2, 0), 0.018)


def fridge_handle(bm, s):
    w, h, d = s
    bar(bm, (0, h / 2 - 0.01, -d / 4), (0, -h / 2 + 0.01, -d / 4), w / 2 * 0.8, (0, 0, d * 0.75))


def tapered_leg(bm, s):
    faces = block(bm, s, r=0.006, cut=True)
    for v in {v for f in faces for v in f.verts}:
        if v.co.y < 0:  # narrower at the foot
            v.co.x *= 0.7
            v.co.z *= 0.7


def chair_back(bm, s):
    w, h, d = s
    for x in (-w / 2 + 0.025, w / 2 - 0.025):
        block(bm, (0.04, h, 0.04), (x, 0, 0), 0.0)
    block(bm, (w - 0.06, 0.14, d * 0.7), (0, h / 2 - 0.09, 0), 0.0)
    block(bm, (w - 0.06, 0.05, d * 0.6), (0, -0.05, 0), 0.0)


def chair_legs(bm, s):
    w, h, d = s
    for x in (-w / 2 + 0.02, w / 2 - 0.02):
        for z in (-d / 2 + 0.02, d / 2 - 0.02):
            block(bm, (0.04, h, 0.04), (x, 0, z), 0.0)
        block(bm, (0.02, 0.025, d - 0.06), (x, -h / 2 + 0.12, 0), 0.0)  # the stretchers


def panelled_door(bm, s):
    block(bm, s, r=0.008)
    bmesh.ops.bisect_plane(bm, geom=bm.verts[:] + bm.edges[:] + bm.faces[:], plane_co=(0, 0.15, 0), plane_no=(0, 1, 0))
    for f in [f for f in bm.faces if f.normal.x < -0.99 and f.calc_area() > 0.2]:  # the side facing the room
        recess(bm, f, 0.1, 0.012)


def knob(bm, s):
    r = s[0] / 2
    A.loft(bm, [(r, 0, 0), (r * 0.7, 0, 0), (-r * 0.2, 0, 0), (-r * 0.7, 0, 0), (-r, 0, 0)],
           [r * 0.7, r * 0.3, r * 0.3, r * 0.95, r * 0.6], 8)


def bin_body(bm, s):
    r, h = s[0] / 2, s[1]
    lathe(bm, [(-h, r * 0.9), (h * 0.74, r), (h * 0.76, r * 0.95), (h * 0.9, r * 0.92), (h, r * 0.5)], 12)


def kettle(bm, s):
    rx, ry = s[0] / 2, s[1] / 2
    lathe(bm, [(-ry, rx * 0.7), (-ry * 0.6, rx * 0.82), (ry * 0.3, rx * 0.64), (ry * 0.45, rx * 0.35),
               (ry * 0.55, rx * 0.1)])
    A.loft(bm, [(-rx * 0.6, -ry * 0.2, 0), (-rx * 0.95, ry * 0.2, 0), (-rx * 0.6, ry * 0.85, 0), (rx * 0.2, ry * 0.7, 0)],
           [rx * 0.07] * 4, 4)  # the handle
    A.loft(bm, [(rx * 0.7, -ry * 0.4, 0), (rx * 0.85, -ry * 0.05, 0), (rx * 0.98, ry * 0.25, 0)],
           [rx * 0.14, rx * 0.09, rx * 0.06], 6)  # the spout


def jar(bm, s):
    r, h = s[0] / 2, s[1]
    lathe(bm, [(-h, r * 0.9), (h * 0.55, r), (h * 0.65, r * 0.8), (h, r * 0.84)], 8)


def bottle(bm, s):
    r, h = s[0] / 2, s[1]
    lathe(bm, [(-h, r * 0.95), (h * 0.1, r), (h * 0.45, r * 0.45), (h, r * 0.36)], 8)


def kitchen_roll(bm, s):
    r, h = s[0] / 2, s[1]
    lathe(bm, [(-h, r), (h, r)], 8)


def bowl(bm, s):
    rx, ry = s[0] / 2, s[1] / 2
    lathe(bm, [(-ry, rx * 0.35), (-ry * 0.8, rx * 0.45), (0, rx * 0.85), (ry * 0.7, rx)])


def shade(bm, s):
    r, h = s[0] / 2, s[1]
    lathe(bm, [(-h, r), (-h * 0.8, r * 0.96), (h * 0.6, r * 0.35), (h, r * 0.2)])


def cupboard_door(bm, s):
    # A drawer front over a door: a kitchen base unit, with steel bars opposite the hinge.
    w, h, d = s
    drawer = 0.22
    shaker(bm, (w - 0.01, drawer - 0.01, d), (0, h / 2 - drawer / 2, 0), 0.04)
    shaker(bm, (w - 0.01, h - drawer - 0.01, d), (0, -drawer / 2, 0), 0.06)
    first = len(bm.faces)
    bar(bm, (-0.12, h / 2 - drawer / 2, -d / 2 - 0.02), (0.12, h / 2 - drawer / 2, -d / 2 - 0.02), 0.007, (0, 0, 0.02))
    bar(bm, (w / 2 - 0.07, 0.05, -d / 2 - 0.02), (w / 2 - 0.07, -0.2, -d / 2 - 0.02), 0.007, (0, 0, 0.02))
    bm.faces.ensure_lookup_table()
    for f in bm.faces[first:]:
        f.material_index = 1


def surface(normal_axis, sign, cell=0.9):
    """The inner face of a shell box as a grid, fine enough for the light baked into its corners."""
    def build(bm, s):
        axes = [a for a in range(3) if a != normal_axis]
        cells = [max(2, round(s[a] / cell)) for a in axes]
        verts = bmesh.ops.create_grid(bm, x_segments=cells[0], y_segments=cells[1], size=1)["verts"]
        half = max(abs(v.co.x) for v in verts)
        for v in verts:
            co = [0.0, 0.0, 0.0]
            co[axes[0]], co[axes[1]] = v.co.x / half * s[axes[0]] / 2, v.co.y / half * s[axes[1]] / 2
            co[normal_axis] = sign * s[normal_axis] / 2
            v.co = Vector(co)
        bm.normal_update()
        for f in bm.faces:  # the side that faces into the room
            if f.normal[normal_axis] * sign < 0:
                f.normal_flip()
    return build


SHELL_NODES = {"Floor", "Ceiling", "WallNorth", "WallSouth", "WallEast", "WallWest"}
PIECES = [  # node, build, material, the room's objects that show it (the first bakes its light)
    ("Floor", surface(1, 1), SHELL, ["Floor"]),
    ("Ceiling", surface(1, -1, 1.6), SHELL, ["Ceiling"]),
    ("WallNorth", surface(2, -1), SHELL, ["WallNorth"]),
    ("WallSouth", surface(2, 1), SHELL, ["WallSouth"]),
    ("WallEast", surface(0, -1), SHELL, ["WallEast"]),
    ("WallWest", surface(0, 1), SHELL, ["WallWest"]),
    ("Skirting", rounded(0.012), WOOD, ["Skirting"]),
    ("CounterBase", counter_base, CABINET, ["Counter/Base"]),
    ("Worktop", rounded(0.015, 2), WHITE, ["Counter/Top"]),
    ("Sink", sink, STEEL, ["Sink/Basin"]),
    ("Tap", tap, STEEL, ["Sink/Tap"]),
    ("Spout", spout, STEEL, ["Sink/Spout"]),
    ("Hob", rounded(0.008), STEEL, ["Stove/Hob"]),
    ("BurnerSmall", ring, STEEL, ["Stove/RingL"]),
    ("BurnerLarge", ring, STEEL, ["Stove/RingR"]),
    ("CookingPot", cooking_pot, STEEL, ["Stove/Pot"]),
    ("FryingPan", frying_pan, STEEL, ["Stove/Pan"]),
    ("UpperLeft", upper, CABINET, ["UpperCabinets/Left"]),
    ("UpperRight", upper, CABINET, ["UpperCabinets/Right"]),
    ("FridgeBody", fridge_body, WHITE, ["Fridge/Body"]),
    ("FridgeDoor", fridge_door, WHITE, ["Fridge/DoorPivot/Door"]),
    ("FridgeHandle", fridge_handle, STEEL, ["Fridge/DoorPivot/Handle"]),
    ("TableTop", rounded(0.02, 2), WOOD, ["Table/Top"]),
    ("TableLeg", tapered_leg, WOOD, ["Table/LegA", "Table/LegB", "Table/LegC", "Table/LegD"]),
    ("FruitBowl", bowl, WHITE, ["Table/FruitBowl/Bowl"]),
    ("ChairSeat", rounded(0.018), WOOD, ["ChairNorth/Seat", "ChairEast/Seat"]),
    ("ChairBack", chair_back, WOOD, ["ChairNorth/Back", "ChairEast/Back"]),
    ("ChairLegs", chair_legs, WOOD, ["ChairNorth/Legs", "ChairEast/Legs"]),
    ("PantrySide", rounded(0.006, cut=True), WOOD, ["Pantry/SideA", "Pantry/SideB"]),
    ("PantryShelf", rounded(0.006), WOOD, ["Pantry/Shelf1", "Pantry/Shelf2", "Pantry/Shelf3"]),
    ("Jar", jar, WHITE, ["Pantry/Jar0", "Pantry/Jar1", "Pantry/Jar2", "Pantry/Jar3"]),
    ("DoorLeaf", panelled_door, WOOD, ["Door/Leaf"]),
    ("DoorHead", rounded(0), WHITE, ["Door/FrameTop"]),
    ("DoorKnob", knob, STEEL, ["Door/Handle"]),
    ("WindowRail", rounded(0), WHITE, ["Window/FrameTop"]),
    ("WindowSill", rounded(0), WHITE, ["Window/FrameBottom"]),
    ("WindowStile", rounded(0), WHITE, ["Window/FrameLeft", "Window/FrameRight"]),
    ("Bin", bin_body, STEEL, ["Clutter/Bin"]),
    ("Bottle", bottle, WHITE, ["Clutter/Bottle"]),
    ("Kettle", kettle, STEEL, ["CounterThings/Kettle"]),
    ("KitchenRoll", kitchen_roll, WHITE, ["CounterThings/Towels"]),
    ("Board", rounded(0.008), WOOD, ["CounterThings/Board"]),
    ("PendantShade", shade, LAMP, ["Pendant/Shade"]),
    ("LampPanel", rounded(0.015), LAMP, ["CeilingLamp/Panel"]),
]
# Pieces in place of a unit cylinder (2 tall), the others of a unit box or sphere.
CYLINDERS = {"Tap", "BurnerSmall", "BurnerLarge", "CookingPot", "FryingPan", "Jar", "Bin", "Bottle", "KitchenRoll",
             "PendantShade"}
# The kitchen's hiding place (tools/roomgen/levels.py): its panels with their size and place in the
# cupboard, each baked on a floor of its own out of the room, as the cupboard stands at any of the
# room's spots and its panels overlap.
CUPBOARD = [
    ("CupboardBack", rounded(0), CABINET, (0.8, 0.9, 0.04), (0, 0.45, 0.255)),
    ("CupboardSide", rounded(0.006), CABINET, (0.04, 0.9, 0.55), (-0.38, 0.45, 0)),
    ("CupboardTop", rounded(0.012), CABINET, (0.8, 0.04, 0.55), (0, 0.88, 0)),
    ("CupboardDoor", cupboard_door, [CABINET, STEEL], (0.8, 0.9, 0.04), (0, 0.45, -0.295)),
]


def placements():
    """Where the room puts each object: a rigid frame (no scale), the primitive's size, its mesh and
    whether it breaks."""
    with open(ROOM) as f:
        root = json.load(f)["objects"][0]
    out = {}

    def walk(o, parent, path):
        rx, ry, rz = (math.radians(a) for a in o.get("rotation", (0, 0, 0)))
        frame = parent @ Matrix.Translation(o.get("position", (0, 0, 0))) @ (
            Matrix.Rotation(ry, 4, "Y") @ Matrix.Rotation(rx, 4, "X") @ Matrix.Rotation(rz, 4, "Z"))
        kinds = {c.get("type"): c for c in o.get("components", ())}
        mesh = kinds.get("MeshRenderer", {}).get("mesh")
        out[path] = (frame, Vector(o.get("scale", (1, 1, 1))), mesh, "Destructible" in kinds)
        for c in o.get("children", ()):
            walk(c, frame, (path + "/" if path else "") + c["name"])

    for c in root["children"]:
        walk(c, Matrix(), c["name"])
    return out


def stand_in(path, frame, size, mesh):
    """A primitive the kitchen keeps, as an occluder while the light is baked."""
    bm = bmesh.new()
    kind = mesh.split(":")[-1]
    if kind == "cylinder":
        A.tube(bm, (0, -size.y, 0), (0, size.y, 0), size.x / 2, size.x / 2, 12)
    elif kind == "sphere":
        A.ellipsoid(bm, size / 2)
    else:
        A.box(bm, size)
    obj = A.part(path.replace("/", "_"), lambda bm: None, [])
    bm.to_mesh(obj.data)
    bm.free()
    obj.matrix_world = frame
    return obj


def make(name, build, mats, size, frame):
    obj = A.part(name, lambda bm: build(bm, size), mats if isinstance(mats, list) else [mats], hard_angle=180)
    crease(obj)
    obj.matrix_world = frame
    return obj


def soften(obj, floor):
    """Keeps the darkest corners from going black: vertices hidden in a contact would otherwise
    spread their darkness across the whole face they share."""
    for value in obj.data.color_attributes["AO"].data:
        k = floor + (1 - floor) * value.color[0]
        value.color = (k, k, k, 1)


def crease(obj):
    bm = bmesh.new()
    bm.from_mesh(obj.data)
    for e in bm.edges:
        if len(e.link_faces) != 2 or e.calc_face_angle(math.pi) > HARD:
            e.smooth = False
    bm.to_mesh(obj.data)
    bm.free()
    obj.data.use_auto_smooth = True
    obj.data.auto_smooth_angle = math.pi
    for p in obj.data.polygons:
        p.use_smooth = True


def into_unit_frame(obj, size):
    """Back to the node's own frame, divided by the size the document's scale multiplies it by."""
    obj.matrix_world = Matrix()
    obj.data.transform(Matrix.Diagonal((1 / size.x, 1 / size.y, 1 / size.z, 1)))


def check_fills(obj):
    """A prop that breaks is cut into pieces from its mesh's bounds: they must stay the primitive's."""
    half = Vector((0.5, 1.0, 0.5)) if obj.name in CYLINDERS else Vector((0.5, 0.5, 0.5))
    for axis in range(3):
        ends = (min(v.co[axis] for v in obj.data.vertices), max(v.co[axis] for v in obj.data.vertices))
        if ends != (-half[axis], half[axis]):
            raise SystemExit(f"{obj.name}: spans {ends} along axis {axis}, not its primitive's box")


room = placements()
pieces, stand_ins, used, breaking = [], [], set(), []
for name, build, mats, paths in PIECES:
    frame, size, _, breaks = room[paths[0]]
    used.update(paths)
    pieces.append((make(name, build, mats, size, frame), size))
    if breaks:
        breaking.append(pieces[-1][0])
for i, (name, build, mats, size, offset) in enumerate(CUPBOARD):
    size, aside = Vector(size), Matrix.Translation((20 + 3 * i, 0, 0))
    pieces.append((make(name, build, mats, size, aside @ Matrix.Translation(offset)), size))
    stand_ins.append(stand_in(name + "Floor", aside @ Matrix.Translation((0, -0.25, 0)), Vector((2, 0.5, 2)), "box"))
for path, (frame, size, mesh, _) in room.items():
    if mesh and path not in used and not path.startswith("FloorTiles"):
        stand_ins.append(stand_in(path, frame, size, mesh))

A.bake_ao([p for p, _ in pieces], stand_ins, samples=32, distance=0.35)
for obj, _ in pieces:
    # The shell's vertices lie far apart: its contact shadows stay faint rather than smear.
    soften(obj, 0.6 if obj.name in SHELL_NODES else 0.35)
for obj, size in pieces:
    into_unit_frame(obj, size)
    print(f"{obj.name}: {A.triangles(obj)} triangles")
for obj in breaking:
    check_fills(obj)
A.export("Kitchen", [p for p, _ in pieces])
