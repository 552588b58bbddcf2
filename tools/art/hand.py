# The player's hand and forearm (assets/Models/Hand.glb), in the frame of the camera rig's
# Hand/Arm object (Prefabs/CameraRig.json): the palm lies flat at the origin, fingers to +z, the
# thumb on the -x side, the forearm running back and down into a sleeve with a rolled cuff.
# The fingers and thumb are one node per grip (tools/modelgen/arsenal.py gives each weapon its
# own): Pinch (darts, kunai), Trigger (pistol, revolver), Fist (crossbow, rocket launcher,
# flamethrower), Cupped (the remote bomb in the palm). Each finger is three rigid segments.
import math
import os
import sys

from mathutils import Quaternion, Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib as A  # noqa: E402

A.reset()
SKIN = A.material("Skin", (0.93, 0.73, 0.6), 0.7)
SLEEVE = A.material("Sleeve", (0.2, 0.32, 0.55), 0.9)
CUFF = A.material("Cuff", (0.16, 0.25, 0.45), 0.9)

# Knuckle (x, z), segment lengths and radius, index finger first (on the thumb's side).
FINGERS = [((-0.026, 0.036), (0.034, 0.022, 0.018), 0.0085),
           ((-0.009, 0.04), (0.037, 0.025, 0.019), 0.0088),
           ((0.009, 0.038), (0.034, 0.023, 0.018), 0.0084),
           ((0.025, 0.033), (0.027, 0.018, 0.016), 0.0075)]

# Per grip: the bend of each finger's three joints (degrees, towards the palm) and of the thumb's.
GRIPS = {
    "Pinch": ([(15, 20, 10), (20, 25, 15), (70, 80, 50), (75, 80, 50)], (20, 25)),
    "Trigger": ([(25, 35, 20), (80, 85, 60), (85, 85, 60), (85, 85, 60)], (45, 35)),
    "Fist": ([(80, 85, 60), (82, 85, 60), (85, 85, 60), (85, 85, 60)], (50, 40)),
    "Cupped": ([(20, 25, 15), (22, 25, 15), (24, 25, 15), (26, 25, 15)], (10, 15)),
}


def chain(bm, start, direction, bend_axis, lengths, radius, angles):
    """Rigid segments from `start`, each turned `angles[i]` further about `bend_axis`."""
    p, d = Vector(start), Vector(direction).normalized()
    for i, (length, angle) in enumerate(zip(lengths, angles)):
        d = d.copy()
        d.rotate(Quaternion(bend_axis, math.radians(angle)))
        q = p + d * length
        r0 = radius * (1 - 0.1 * i)
        last = i == len(lengths) - 1
        # Each segment starts inside the one before (the joint shows no seam) and the last is
        # rounded off at the tip.
        back = p - d * r0 * 0.6
        pts = [back, p + d * (length * 0.5), q] + ([q + d * r0 * 0.5] if last else [])
        radii = [r0 * 0.9, r0, r0 * 0.85] + ([r0 * 0.35] if last else [])
        A.loft(bm, pts, radii, 6)
        p = q
    return p, d


def fingers(pose):
    bends, thumb = GRIPS[pose]

    def build(bm):
        for ((x, z), lengths, radius), bend in zip(FINGERS, bends):
            chain(bm, (x, 0.003, z - 0.008), (0, 0.05, 1), Vector((1, 0, 0)), lengths, radius, bend)
        # The thumb leaves the palm's side forwards and outwards, and bends in under the fingers.
        chain(bm, (-0.026, -0.004, -0.012), (-0.4, -0.12, 0.9), Vector((0.3, -0.7, 0.6)).normalized(),
              (0.028, 0.024, 0.02), 0.0105, (thumb[0] * 0.5, thumb[0], thumb[1]))
    return build


def palm(bm):
    A.box(bm, (0.076, 0.03, 0.084))


def forearm(bm):
    A.loft(bm, [(0.0, -0.004, -0.03), (0.012, -0.018, -0.09), (0.028, -0.04, -0.16), (0.04, -0.058, -0.22)],
           [(0.028, 0.016), (0.03, 0.022), (0.033, 0.027), (0.035, 0.03)], 10)


def sleeve(bm):
    # Cloth gathered in a few folds along the arm, a thicker rolled cuff at its opening.
    pts, radii = [], []
    for i in range(6):
        t = i / 5
        pts.append((0.036 + 0.012 * t, -0.05 - 0.03 * t, -0.185 - 0.16 * t))
        fold = 0.003 * math.sin(t * 9)
        radii.append((0.043 + fold, 0.039 + fold))
    A.loft(bm, pts, radii, 12)


def cuff(bm):
    A.loft(bm, [(0.035, -0.049, -0.18), (0.036, -0.05, -0.19), (0.038, -0.052, -0.2)],
           [(0.044, 0.04), (0.047, 0.043), (0.044, 0.04)], 12)


parts = [A.part("Palm", palm, [SKIN], bevel=0.011, hard_angle=60),
         A.part("Forearm", forearm, [SKIN], subdivide=1),
         A.part("Sleeve", sleeve, [SLEEVE], subdivide=1),
         A.part("Cuff", cuff, [CUFF], subdivide=1)]
parts += [A.part("Fingers" + pose, fingers(pose), [SKIN]) for pose in GRIPS]
for p in parts:
    print(f"{p.name}: {A.triangles(p)} triangles")
A.export("Hand", parts)
