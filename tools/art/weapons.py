# The weapons (assets/Models/Weapons.glb), each in the frame of the "Model" object that
# tools/modelgen/arsenal.py places under the hand (+z forward, y up, metres, sized like the
# primitives they replace); the shop's display models are the same nodes turned on their side.
# A node's material slots are fixed per weapon (the documents give one material per slot, so the
# epic versions swap colours without a model of their own); <Weapon>Trim is the epic gold trim.
# What flies or is thrown (dart, kunai, bolt, rocket, bomb) also comes as <node>_LOD1: the held
# weapons are always close, and the bullet is small enough as it is.
import math
import os
import sys

import bmesh
from mathutils import Euler, Matrix, Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib as A  # noqa: E402

A.reset()
STEEL = A.material("Steel", (0.72, 0.74, 0.78), 0.25, metal=0.8)
DARK = A.material("Dark", (0.18, 0.19, 0.22), 0.45)
WOOD = A.material("Wood", (0.45, 0.27, 0.13), 0.6)
PAINT = A.material("Paint", (0.85, 0.15, 0.12), 0.5)
ACCENT = A.material("Accent", (0.95, 0.85, 0.2), 0.5)
OLIVE = A.material("Olive", (0.33, 0.42, 0.18), 0.65)
GOLD = A.material("Gold", (1.0, 0.78, 0.25), 0.2, metal=1.0)


def n(lod, full):
    """Segments around a round piece: about half in the far version."""
    return max(4, full // 2) if lod else full


def cyl(bm, a, b, r, segments, r2=None, caps=True):
    return A.tube(bm, a, b, r, r if r2 is None else r2, segments, caps)


def band(bm, centre, axis, r, width, segments=10):
    """A thin open ring lying on a round surface: trim, its ends hidden against the surface."""
    c, d = Vector(centre), Vector(axis) * (width / 2)
    return cyl(bm, c - d, c + d, r, segments, caps=False)


def rbox(bm, size, centre, tilt=0.0):
    """A box tilted `tilt` degrees about x (positive takes its bottom backwards)."""
    verts = A.box(bm, size)
    m = Matrix.Translation(centre) @ Euler((math.radians(tilt), 0, 0)).to_matrix().to_4x4()
    bmesh.ops.transform(bm, matrix=m, verts=verts)
    return verts


def ring(bm, centre, axis, big, small, segments=12, around=6):
    """A torus about `axis` through `centre`."""
    centre, axis = Vector(centre), Vector(axis).normalized()
    u = axis.orthogonal().normalized()
    v = axis.cross(u)
    rings = []
    for i in range(segments):
        a = 2 * math.pi * i / segments
        radial = u * math.cos(a) + v * math.sin(a)
        rings.append([bm.verts.new(centre + radial * (big + small * math.cos(b)) + axis * (small * math.sin(b)))
                      for b in (2 * math.pi * k / around for k in range(around))])
    for i in range(segments):
        r0, r1 = rings[i], rings[(i + 1) % segments]
        for k in range(around):
            bm.faces.new((r0[k], r1[k], r1[(k + 1) % around], r0[(k + 1) % around]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return [v for r in rings for v in r]


def fin(bm, outline, thick, axis, angle):
    """A flat plate: `outline` (radial, along) points, extruded `thick`, turned `angle` degrees
    about the piece's long `axis` ("y" or "z")."""
    h = thick / 2
    front = [bm.verts.new((u, v, -h)) for u, v in outline]
    back = [bm.verts.new((u, v, h)) for u, v in outline]
    bm.faces.new(front)
    bm.faces.new(list(reversed(back)))
    for i in range(len(outline)):
        j = (i + 1) % len(outline)
        bm.faces.new((front[i], back[i], back[j], front[j]))
    verts = front + back
    turn = Euler((0, math.radians(angle), 0)).to_matrix().to_4x4()
    if axis == "z":  # the outline's "along" runs down z, the plate stands in the xz plane
        turn = Euler((0, 0, math.radians(angle))).to_matrix().to_4x4() @ Matrix.Rotation(math.radians(90), 4, "X")
    bmesh.ops.transform(bm, matrix=turn, verts=verts)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return verts


def pieces(*groups):
    """Builds a node from (slot, build) pairs: each build's faces take that material slot."""
    def build(bm, lod):
        for slot, make in groups:
            A.assign(bm, make(bm, lod), slot)
    return build


PARTS = []


def node(name, mats, build, bevel=0.0, far=False, sharp=55):
    """One node (and its _LOD1 when `far`); `bevel` rounds the edges sharper than `sharp` degrees.
    One chamfer, shaded smooth across (hard edges from 50 degrees), catches the light as a rounded
    edge does at a fraction of the triangles: the file stays small."""
    for lod in (0, 1) if far else (0,):
        obj = A.part(name + ("_LOD1" if lod else ""), lambda bm: build(bm, lod), mats,
                     bevel=0.0 if lod else bevel, hard_angle=50)
        if "Bevel" in obj.modifiers:
            obj.modifiers["Bevel"].angle_limit = math.radians(sharp)
            obj.modifiers["Bevel"].segments = 1
        PARTS.append(obj)


# ---- darts: along +y, tip up (the dart in flight spins about its length) ----
def dart_tip(bm, lod):
    return A.loft(bm, [(0, 0.045, 0), (0, 0.075, 0), (0, 0.1, 0)], [0.0022, 0.0014, 0.0003], n(lod, 6))


def dart_barrel(bm, lod):
    ys = [-0.006, -0.001] + ([0.004 + 0.006 * i for i in range(7)] if not lod else []) + [0.045, 0.05]
    radii = [0.0032, 0.0056] + ([0.0062 if i % 2 else 0.0052 for i in range(7)] if not lod else []) + [0.0055, 0.0024]
    return A.loft(bm, [(0, y, 0) for y in ys], radii, n(lod, 8))


def dart_flights(bm, lod):
    kite = [(0.0015, -0.104), (0.019, -0.1), (0.022, -0.078), (0.0015, -0.052)]
    return [v for a in (0, 90, 180, 270) for v in fin(bm, kite, 0.0012, "y", a)]


node("Dart", [STEEL, PAINT, ACCENT], pieces(
    (0, dart_tip), (0, dart_barrel), (1, dart_flights),
    (2, lambda bm, lod: cyl(bm, (0, -0.095, 0), (0, -0.004, 0), 0.0026, n(lod, 8)))), far=True)
node("DartTrim", [GOLD], lambda bm, lod: [v for y in (0.0, 0.045) for v in band(bm, (0, y, 0), (0, 1, 0), 0.0064, 0.003)])


# ---- kunai: blade to +z, a flat diamond section; a cord-wrapped grip and a ring ----
def kunai_blade(bm, lod):
    return A.loft(bm, [(0, 0, 0.0), (0, 0, 0.035), (0, 0, 0.1), (0, 0, 0.155)],
                  [(0.0028, 0.007), (0.0036, 0.017), (0.003, 0.011), (0.0003, 0.0004)], 4)


def kunai_grip(bm, lod):
    zs = [-0.076 + 0.0127 * i for i in range(7)] if not lod else [-0.076, 0.0]
    return A.loft(bm, [(0, 0, z) for z in zs], [0.0072 if i % 2 else 0.0064 for i in range(len(zs))], n(lod, 8))


node("Kunai", [STEEL, WOOD, DARK], pieces(
    (0, kunai_blade), (1, kunai_grip),
    (2, lambda bm, lod: cyl(bm, (0, 0, -0.004), (0, 0, 0.004), 0.009, n(lod, 10))),
    (2, lambda bm, lod: ring(bm, (0, 0, -0.089), (1, 0, 0), 0.011, 0.0024, n(lod, 10), 5))), far=True)
node("KunaiTrim", [GOLD], lambda bm, lod: band(bm, (0, 0, 0.0055), (0, 0, 1), 0.0093, 0.003)
     + band(bm, (0, 0, -0.0765), (0, 0, 1), 0.0078, 0.005))


# ---- pistol: slide and frame, barrel, grip ----
def pistol_body(bm, lod):
    v = A.box(bm, (0.026, 0.03, 0.16), (0, 0.032, 0.04))
    v += A.box(bm, (0.024, 0.014, 0.13), (0, 0.012, 0.035))
    for i in range(3):  # grip serrations at the back of the slide
        v += A.box(bm, (0.0275, 0.022, 0.0025), (0, 0.03, -0.034 + 0.008 * i))
    v += A.box(bm, (0.004, 0.006, 0.008), (0, 0.049, 0.11))
    v += A.box(bm, (0.018, 0.006, 0.008), (0, 0.049, -0.032))
    v += A.loft(bm, [(0, 0.006, 0.036), (0, -0.013, 0.034), (0, -0.016, 0.016), (0, -0.012, -0.002)],
                [0.0026] * 4, 6)
    return v


node("Pistol", [DARK, STEEL, WOOD], pieces(
    (0, pistol_body),
    (1, lambda bm, lod: cyl(bm, (0, 0.032, 0.115), (0, 0.032, 0.124), 0.0065, 12) + rbox(bm, (0.004, 0.016, 0.005), (0, -0.003, 0.014), -15)),
    (2, lambda bm, lod: rbox(bm, (0.027, 0.086, 0.038), (0, -0.03, -0.02), 15))), bevel=0.0022)
node("PistolTrim", [GOLD], lambda bm, lod: A.box(bm, (0.0274, 0.009, 0.1), (0, 0.0435, 0.068))
     + rbox(bm, (0.0285, 0.012, 0.012), (0, -0.03, -0.02), 15), bevel=0.001)


# ---- revolver: frame and barrel, the cylinder, a curved grip ----
def revolver_frame(bm, lod):
    v = A.box(bm, (0.018, 0.036, 0.075), (0, 0.03, -0.002))
    v += cyl(bm, (0, 0.04, 0.035), (0, 0.04, 0.16), 0.0075, 10)
    v += A.box(bm, (0.008, 0.009, 0.095), (0, 0.031, 0.1))
    v += A.box(bm, (0.003, 0.007, 0.008), (0, 0.049, 0.154))
    v += A.loft(bm, [(0, 0.013, 0.03), (0, -0.004, 0.028), (0, -0.008, 0.01), (0, 0.0, -0.008)], [0.0024] * 4, 6)
    return v


def revolver_drum(bm, lod):
    v = cyl(bm, (0, 0.03, 0.0), (0, 0.03, 0.042), 0.0195, 12)
    v += cyl(bm, (0, 0.03, 0.042), (0, 0.03, 0.045), 0.006, 8)  # the axle
    v += rbox(bm, (0.006, 0.018, 0.01), (0, 0.054, -0.041), -30)
    v += rbox(bm, (0.004, 0.014, 0.004), (0, 0.004, 0.012), -15)
    return v


node("Revolver", [STEEL, DARK, WOOD], pieces(
    (0, revolver_frame), (1, revolver_drum),
    (2, lambda bm, lod: A.loft(bm, [(0, 0.018, -0.03), (0, -0.008, -0.042), (0, -0.035, -0.054), (0, -0.05, -0.056)],
                               [(0.0105, 0.014), (0.0115, 0.016), (0.012, 0.017), (0.0105, 0.015)], 10))), bevel=0.0018)
node("RevolverTrim", [GOLD], lambda bm, lod: band(bm, (0, 0.03, 0.004), (0, 0, 1), 0.0203, 0.004, 12)
     + band(bm, (0, 0.03, 0.038), (0, 0, 1), 0.0203, 0.004, 12)
     + cyl(bm, (0, 0.04, 0.155), (0, 0.04, 0.161), 0.0085, 10))


# ---- crossbow: wooden stock with a rail, a bow across the front, the string drawn back ----
TIPS = [(-0.138, 0.002, 0.088), (0.138, 0.002, 0.088)]


def crossbow_stock(bm, lod):
    v = A.box(bm, (0.028, 0.026, 0.22), (0, 0, 0.035))
    v += rbox(bm, (0.03, 0.05, 0.07), (0, -0.014, -0.1), 10)
    v += rbox(bm, (0.022, 0.06, 0.028), (0, -0.042, -0.035), 15)
    return v


def crossbow_bow(bm, lod):
    pts = [TIPS[0], (-0.07, 0.002, 0.12), (0, 0.002, 0.13), (0.07, 0.002, 0.12), TIPS[1]]
    v = A.loft(bm, pts, [(0.003, 0.005), (0.004, 0.008), (0.006, 0.01), (0.004, 0.008), (0.003, 0.005)], 8)
    v += A.box(bm, (0.04, 0.03, 0.024), (0, 0.0, 0.128))
    v += rbox(bm, (0.004, 0.014, 0.004), (0, -0.018, -0.008), -15)
    return v


def crossbow_string(bm, lod):
    return [v for tip in TIPS for v in A.loft(bm, [tip, (0, 0.006, 0.03)], [0.0012, 0.0012], 4)]


node("Crossbow", [WOOD, DARK, ACCENT, STEEL], pieces(
    (0, crossbow_stock), (1, crossbow_bow), (2, crossbow_string),
    (3, lambda bm, lod: A.box(bm, (0.01, 0.004, 0.17), (0, 0.0145, 0.05)))), bevel=0.002)
node("CrossbowTrim", [GOLD], lambda bm, lod: [v for tip in TIPS for v in A.ellipsoid(bm, (0.005, 0.007, 0.007), tip, 8, 6)]
     + A.box(bm, (0.042, 0.004, 0.026), (0, 0.0155, 0.128)) + rbox(bm, (0.032, 0.052, 0.006), (0, -0.01, -0.133), 10))


def bolt_head(bm, lod):
    return A.loft(bm, [(0, 0, 0.062), (0, 0, 0.075), (0, 0, 0.095)], [0.0045, 0.0058, 0.0003], 4)


node("Bolt", [WOOD, STEEL, PAINT], pieces(
    (0, lambda bm, lod: cyl(bm, (0, 0, -0.072), (0, 0, 0.066), 0.0032, n(lod, 8))), (1, bolt_head),
    (2, lambda bm, lod: [v for a in (0, 120, 240) for v in fin(bm, [(0.002, -0.07), (0.012, -0.068), (0.01, -0.046), (0.002, -0.036)],
                                                                 0.001, "z", a)])), far=True)


# ---- rocket launcher: a tube with a flared back, two grips and a sight; the rocket shows in front ----
def launcher_tube(bm, lod):
    v = cyl(bm, (0, 0.03, -0.105), (0, 0.03, 0.19), 0.028, 12)
    return v


def launcher_fittings(bm, lod):
    v = cyl(bm, (0, 0.03, 0.185), (0, 0.03, 0.205), 0.032, 12)
    v += A.loft(bm, [(0, 0.03, -0.1), (0, 0.03, -0.125), (0, 0.03, -0.145)], [0.03, 0.033, 0.038], 12)
    v += rbox(bm, (0.02, 0.06, 0.028), (0, -0.018, 0.0), 15)
    v += rbox(bm, (0.018, 0.05, 0.024), (0, -0.015, 0.1), 5)
    v += A.box(bm, (0.012, 0.026, 0.034), (-0.036, 0.066, 0.05))
    v += A.box(bm, (0.012, 0.01, 0.012), (-0.028, 0.054, 0.05))
    v += A.box(bm, (0.03, 0.012, 0.07), (0, -0.003, -0.06))
    return v


node("Launcher", [OLIVE, DARK], pieces((0, launcher_tube), (1, launcher_fittings)), bevel=0.002, sharp=50)
node("LauncherTrim", [GOLD], lambda bm, lod: [v for z in (0.0, 0.1) for v in band(bm, (0, 0.03, z), (0, 0, 1), 0.0295, 0.008, 12)])


def rocket_warhead(bm, lod):
    return A.ellipsoid(bm, (0.025, 0.025, 0.045), (0, 0, 0.05), n(lod, 12), n(lod, 8),
                       taper=lambda z: 1.0 if z < 0 else 1 - 0.35 * z * z)


node("Rocket", [PAINT, OLIVE, DARK], pieces(
    (0, rocket_warhead), (1, lambda bm, lod: cyl(bm, (0, 0, -0.055), (0, 0, 0.02), 0.018, n(lod, 12))),
    (2, lambda bm, lod: [v for a in (45, 135, 225, 315) for v in fin(bm, [(0.016, -0.055), (0.03, -0.06), (0.03, -0.045), (0.016, -0.025)],
                                                                      0.0015, "z", a)])), far=True)


# ---- the bullet ahead of its tracer: a round-nosed slug, too small for a far version ----
node("Bullet", [ACCENT], lambda bm, lod: A.loft(bm, [(0, 0, -0.008), (0, 0, 0.004), (0, 0, 0.009), (0, 0, 0.012)],
                                                [0.0035, 0.0035, 0.0023, 0.0004], 8))


# ---- the remote bomb and its remote ----
def bomb_shell(bm, lod):
    return A.ellipsoid(bm, (0.035, 0.035, 0.035), segments=n(lod, 16), rings=n(lod, 10))


node("Bomb", [DARK, PAINT, STEEL], pieces(
    (0, bomb_shell), (1, lambda bm, lod: cyl(bm, (0, -0.0055, 0), (0, 0.0055, 0), 0.0362, n(lod, 16))),
    (2, lambda bm, lod: cyl(bm, (0, 0.029, 0), (0, 0.039, 0), 0.0105, n(lod, 10)))), far=True)
node("BombTrim", [GOLD], lambda bm, lod: [v for y in (-0.007, 0.007) for v in band(bm, (0, y, 0), (0, 1, 0), 0.0358, 0.0024, 16)])

node("Remote", [DARK, STEEL, ACCENT], pieces(
    (0, lambda bm, lod: A.box(bm, (0.04, 0.018, 0.08))),
    (1, lambda bm, lod: cyl(bm, (0.012, 0.002, 0.03), (0.012, 0.002, 0.092), 0.0018, 6)
     + A.ellipsoid(bm, (0.0032, 0.0032, 0.0032), (0.012, 0.002, 0.093), 8, 6)),
    (2, lambda bm, lod: A.box(bm, (0.03, 0.002, 0.03), (0, 0.0095, 0.018)))), bevel=0.003, sharp=60)
# The remote's button and the detonator's base: one material each, the document colours them.
node("RemoteButton", [PAINT], lambda bm, lod: cyl(bm, (0, -0.004, 0), (0, 0.004, 0), 0.009, 12), bevel=0.002)
node("ButtonBase", [DARK], lambda bm, lod: cyl(bm, (0, -0.008, 0), (0, 0.008, 0), 0.025, 14), bevel=0.003)


# ---- flamethrower: a fuel tank under a lance, a hose between, a grip ----
def flame_tank(bm, lod):
    zs = [(-0.095, 0.012), (-0.088, 0.022), (-0.076, 0.026), (0.016, 0.026), (0.028, 0.022), (0.035, 0.012)]
    return A.loft(bm, [(0, -0.01, z) for z, _ in zs], [r for _, r in zs], 12)


def flame_fittings(bm, lod):
    v = A.loft(bm, [(0, 0.02, 0.158), (0, 0.02, 0.172), (0, 0.02, 0.186)], [0.0085, 0.011, 0.0125], 10)
    v += rbox(bm, (0.018, 0.065, 0.024), (0, -0.02, 0.062), 15)
    v += A.box(bm, (0.01, 0.014, 0.018), (0, 0.011, 0.064))  # the grip's mount under the lance
    v += A.loft(bm, [(0.0, 0.014, -0.03), (0.012, 0.034, -0.01), (0.01, 0.03, 0.02), (0, 0.02, 0.03)], [0.0042] * 4, 6)
    v += A.box(bm, (0.01, 0.02, 0.03), (0, 0.011, 0.0))
    return v


node("Flamethrower", [PAINT, STEEL, DARK], pieces(
    (0, flame_tank), (1, lambda bm, lod: cyl(bm, (0, 0.02, -0.005), (0, 0.02, 0.162), 0.0065, 10)
                      + cyl(bm, (0, 0.015, -0.03), (0, 0.024, -0.03), 0.006, 10)),
    (2, flame_fittings)), bevel=0.0015, sharp=60)
node("FlamethrowerTrim", [GOLD], lambda bm, lod: [v for z in (-0.07, 0.01) for v in band(bm, (0, -0.01, z), (0, 0, 1), 0.0268, 0.006, 12)])


total = 0
for p in PARTS:
    t = A.triangles(p)
    total += t
    print(f"{p.name}: {t} triangles")
print(f"Weapons: {total} triangles in all")
A.export("Weapons", PARTS)
