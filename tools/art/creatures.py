# The creatures: Spider, Cockroach, Scorpion and Bee (assets/Models/<name>.glb).
# Each part is a node the creature templates (tools/creature_templates.py) and the bee of
# tools/roomgen/levels.py place where their primitives were; the legs keep the hip/knee pivots the
# walk clips swing, a segment per pivot. Every part also comes as <part>_LOD1 with far fewer
# triangles for a creature that is small on screen. The whole creature stays within 1,500 triangles.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib as A  # noqa: E402

BUDGET = 1500


def leg_upper(length, thick, lod, seg=6):
    h = length / 2
    if lod:
        return lambda bm: A.loft(bm, [(0, -h, 0), (0, h, 0)], [thick * 0.6, thick * 0.55], 4)
    return lambda bm: A.loft(bm, [(0, -h, 0), (0, -h * 0.4, 0), (0, h * 0.5, 0), (0, h, 0)],
                             [thick * 0.55, thick * 0.75, thick * 0.7, thick * 0.5], seg)


def leg_lower(length, thick, lod, spiky=False, seg=6):
    """The shin: thick at the knee (+y), thin at the foot (-y)."""
    if lod:
        seg = 4
    h = length / 2
    def build(bm):
        if lod == 0:
            A.loft(bm, [(0, h, 0), (0, h * 0.5, 0), (0, -h * 0.3, 0), (0, -h, 0)],
                   [thick * 0.5, thick * 0.52, thick * 0.38, thick * 0.12], seg)
            if spiky:
                for y in (h * 0.2, -h * 0.35):
                    A.loft(bm, [(0, y, thick * 0.2), (0, y - h * 0.25, thick * 0.9)], [thick * 0.12, 0.0005], 3, caps=True)
        else:
            A.loft(bm, [(0, h, 0), (0, -h, 0)], [thick * 0.4, thick * 0.12], seg)
    return build


class Creature:
    def __init__(self, name):
        self.name = name
        self.parts = []
        self.uses = {}

    def add(self, node, uses, build, mats, **opts):
        for lod in (0, 1):
            obj = A.part(node + ("_LOD1" if lod else ""), lambda bm: build(bm, lod), mats, **opts)
            self.parts.append(obj)
        self.uses[node] = uses

    def add_legs(self, count, length, thick, height, mat, seg=6, spiky=False):
        # The lower segment reaches the floor from the knee: the hip lifts the upper one 35 degrees
        # and the lower one slopes down at 62.
        up, down = math.radians(35), math.radians(62)
        lower = (height + length * math.sin(up)) / math.sin(down)
        self.add("LegUpper", count, lambda bm, lod: leg_upper(length, thick, lod, seg=seg)(bm), [mat])
        self.add("LegLower", count, lambda bm, lod: leg_lower(lower, thick, lod, spiky=spiky, seg=seg)(bm), [mat])

    def add_obj(self, node, uses, objs):
        self.parts += objs
        self.uses[node] = uses

    def finish(self):
        tris = {o.name: A.triangles(o) for o in self.parts}
        full = sum(tris[n] * k for n, k in self.uses.items())
        low = sum(tris.get(n + "_LOD1", tris[n]) * k for n, k in self.uses.items())
        print(f"{self.name}: {full} triangles, {low} at LOD1 ({', '.join(f'{n} {tris[n]}x{k}' for n, k in self.uses.items())})")
        if full > BUDGET:
            raise SystemExit(f"{self.name}: {full} triangles, more than {BUDGET}")
        A.export(self.name, self.parts)


def spider():
    dark = A.material("SpiderDark", (0.12, 0.1, 0.1), 0.55)
    skin = A.material("SpiderSkin", (0.22, 0.17, 0.14), 0.6)
    mark = A.material("SpiderMark", (0.62, 0.16, 0.08), 0.5)
    eye = A.material("SpiderEye", (0.6, 0.05, 0.05), 0.1)
    c = Creature("Spider")

    def abdomen(bm, lod):
        # Rounder at the front, drawn to a point at the spinnerets; a pale chevron on the back.
        verts = A.ellipsoid(bm, (0.065, 0.05, 0.075), segments=14 if lod == 0 else 8, rings=10 if lod == 0 else 6,
                            taper=lambda z: 1.0 - 0.25 * max(0.0, -z) ** 2)
        if lod == 0:
            for f in bm.faces:
                m = f.calc_center_median()
                if m.y > 0.03 and abs(m.x) < 0.011 + 0.007 * math.sin(m.z * 110) and m.z > -0.045:
                    f.material_index = 1
    c.add("Abdomen", 1, abdomen, [skin, mark])

    def head(bm, lod):
        A.ellipsoid(bm, (0.04, 0.03, 0.04), segments=12 if lod == 0 else 6, rings=8 if lod == 0 else 5,
                    taper=lambda z: 1.0 - 0.15 * max(0.0, z))
        if lod == 0:
            for s in (-1, 1):  # the fangs
                A.loft(bm, [(s * 0.012, -0.005, 0.034), (s * 0.011, -0.018, 0.042), (s * 0.007, -0.026, 0.04)],
                       [0.007, 0.005, 0.0008], 5)
    c.add("Head", 1, head, [dark])

    def eyes(bm, lod):
        for x, y, z, r in ((0.011, 0.018, 0.07, 0.008), (0.02, 0.022, 0.062, 0.005)):
            for s in (-1, 1):
                A.ellipsoid(bm, (r, r, r), (s * x, y, z), segments=7 if lod == 0 else 4, rings=5 if lod == 0 else 3)
    c.add("Eyes", 1, eyes, [eye], hard_angle=80)

    c.add_legs(8, 0.08, 0.016, 0.07, dark)
    c.finish()


def cockroach():
    shell = A.material("CockroachShell", (0.36, 0.2, 0.08), 0.3)
    dark = A.material("CockroachDark", (0.2, 0.11, 0.05), 0.6)
    rim = A.material("CockroachRim", (0.72, 0.55, 0.3), 0.4)
    c = Creature("Cockroach")

    def shell_part(bm, lod):
        # Flat wing cases parted down the middle, a darker belly, a pale-rimmed shield behind the head.
        verts = A.ellipsoid(bm, (0.045, 0.0225, 0.085), (0, 0, 0), segments=16 if lod == 0 else 8,
                            rings=10 if lod == 0 else 6)
        for v in verts:
            if v.co.y < 0:
                v.co.y *= 0.6
            elif lod == 0 and abs(v.co.x) < 0.004:
                v.co.y -= 0.002
        for f in bm.faces:
            if f.calc_center_median().y < -0.002:
                f.material_index = 1
        if lod == 0:
            shield = A.ellipsoid(bm, (0.04, 0.012, 0.026), (0, 0.006, 0.07), segments=12, rings=6)
            A.assign(bm, shield, 2)
    c.add("Shell", 1, shell_part, [shell, dark, rim])

    def head(bm, lod):
        A.ellipsoid(bm, (0.025, 0.0175, 0.02), segments=10 if lod == 0 else 6, rings=6 if lod == 0 else 4)
        if lod == 0:
            for s in (-1, 1):
                A.ellipsoid(bm, (0.007, 0.009, 0.006), (s * 0.017, 0.004, 0.008), segments=6, rings=4)
    c.add("Head", 1, head, [dark])

    antenna = [A.curve_tube("Antenna", [(0, -0.06, 0), (0, -0.02, 0.006), (0, 0.02, 0.004), (0, 0.06, -0.01)],
                            0.0022, [dark], 3),
               A.curve_tube("Antenna_LOD1", [(0, -0.06, 0), (0, 0.0, 0.006), (0, 0.06, -0.01)], 0.0025, [dark], 1)]
    c.add_obj("Antenna", 2, antenna)

    c.add_legs(6, 0.05, 0.01, 0.04, dark, spiky=True)
    c.finish()


def scorpion():
    shell = A.material("ScorpionShell", (0.55, 0.42, 0.2), 0.45)
    dark = A.material("ScorpionDark", (0.35, 0.25, 0.1), 0.5)
    sting = A.material("ScorpionSting", (0.15, 0.1, 0.05), 0.3)
    c = Creature("Scorpion")

    def carapace(bm, lod):
        # Plates across the back: the outline swells and narrows seven times along the body.
        A.ellipsoid(bm, (0.045, 0.0225, 0.075), segments=10 if lod == 0 else 8, rings=12 if lod == 0 else 6,
                    taper=(lambda z: 1.0 + 0.06 * math.cos(z * 7 * math.pi)) if lod == 0 else None)
    c.add("Carapace", 1, carapace, [shell])

    def head(bm, lod):
        A.ellipsoid(bm, (0.03, 0.0175, 0.02), segments=8 if lod == 0 else 6, rings=5 if lod == 0 else 4)
        if lod == 0:
            for s in (-1, 1):
                A.ellipsoid(bm, (0.004, 0.004, 0.004), (s * 0.008, 0.016, 0.006), segments=5, rings=3)
    c.add("Head", 1, head, [dark])

    def segment(bm, lod):
        # Unit-sized (the template sizes each segment); a keel along the top.
        A.ellipsoid(bm, (0.5, 0.5, 0.5), segments=6 if lod == 0 else 6, rings=6 if lod == 0 else 4,
                    taper=lambda z: 1.0 - 0.2 * z * z)
        if lod == 0:
            for v in bm.verts:
                if v.co.y > 0.4 and abs(v.co.x) < 0.15:
                    v.co.y += 0.08
    c.add("TailSegment", 5, segment, [shell])

    def sting_part(bm, lod):
        A.ellipsoid(bm, (0.011, 0.011, 0.014), (0, 0.012, 0), segments=7 if lod == 0 else 5, rings=5 if lod == 0 else 4)
        A.loft(bm, [(0, 0.0, 0.0), (0, -0.014, 0.004), (0, -0.024, 0.012)], [0.006, 0.003, 0.0006],
               6 if lod == 0 else 4)
    c.add("Sting", 1, sting_part, [sting])

    def forearm(bm, lod):
        A.loft(bm, [(0, -0.04, 0), (0, -0.01, 0), (0, 0.02, 0), (0, 0.04, 0)],
               [0.006, 0.009, 0.009, 0.007] if lod == 0 else [0.006, 0.009, 0.009, 0.007], 5 if lod == 0 else 4)
    c.add("Forearm", 2, forearm, [shell])

    def pincer(bm, lod):
        # The hand swells behind two fingers that close towards the front (+z).
        A.ellipsoid(bm, (0.018, 0.012, 0.022), (0, 0, -0.01), segments=8 if lod == 0 else 6, rings=6 if lod == 0 else 4)
        for s in (-1, 1):
            A.loft(bm, [(s * 0.007, 0, 0.008), (s * 0.008, 0, 0.02), (s * 0.002, 0, 0.032)], [0.006, 0.004, 0.001],
                   5 if lod == 0 else 3)
    c.add("Pincer", 2, pincer, [shell])

    c.add_legs(8, 0.055, 0.013, 0.045, dark, seg=4)
    c.finish()


def bee():
    yellow = A.material("BeeYellow", (0.95, 0.78, 0.15), 0.5, emission=(0.3, 0.24, 0.05))
    black = A.material("BeeBlack", (0.1, 0.08, 0.05), 0.6)
    wing = A.material("BeeWing", (0.9, 0.95, 1.0), 0.2, alpha=0.5)
    c = Creature("Bee")

    def body(bm, lod):
        # Fuzzy abdomen in bands, a black head with big eyes at the front, a sting behind.
        A.ellipsoid(bm, (0.035, 0.03, 0.05), (0, 0, -0.01), segments=12 if lod == 0 else 7, rings=12 if lod == 0 else 6)
        for f in bm.faces:
            z = f.calc_center_median().z
            if math.sin((z + 0.01) * 120) > 0.35:
                f.material_index = 1
        head = A.ellipsoid(bm, (0.022, 0.022, 0.018), (0, 0.005, 0.045), segments=10 if lod == 0 else 6,
                           rings=6 if lod == 0 else 4)
        A.assign(bm, head, 1)
        sting = A.loft(bm, [(0, -0.002, -0.058), (0, -0.004, -0.072)], [0.004, 0.0005], 5 if lod == 0 else 3)
        A.assign(bm, sting, 1)
    c.add("Body", 1, body, [yellow, black])

    def wing_part(bm, lod):
        A.ellipsoid(bm, (0.035, 0.003, 0.02), segments=10 if lod == 0 else 6, rings=4 if lod == 0 else 3)
    c.add("Wing", 2, wing_part, [wing])
    c.finish()


A.reset()
for make in (spider, cockroach, scorpion, bee):
    A.reset()
    make()
