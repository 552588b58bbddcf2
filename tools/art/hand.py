# The player's hand and forearm (assets/Models/Hand.glb), in the frame of the camera rig's
# Hand/Arm object (Prefabs/CameraRig.json): the palm lies flat at the origin, fingers to +z, the
# thumb on the -x side, the forearm running back and down into a sleeve with a rolled cuff.
# A grip per weapon kind: Pinch (darts, kunai), Trigger (pistol, revolver), Wrap (crossbow, rocket
# launcher, flamethrower), Bowl (the remote bomb and its remote); Cupped is the empty hand's
# (FingersCupped, its fingers and thumb in one node), Fist the left hand's. Each finger is three
# rigid segments, one node each (Index1..Little3, from its joint along +z), which
# tools/modelgen/arsenal.py hangs on joints bent to the weapon's grip (tools/art/grips.py) so that
# the hand's clips can move them; the thumb is one node per grip (Thumb<grip>). Left* are the left
# hand, for the weapons held in two.
import math
import os
import sys

import bmesh
from mathutils import Quaternion, Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib as A  # noqa: E402
from grips import FINGER_NAMES, FINGERS, GRIPS, RISE, knuckle  # noqa: E402

A.reset()
SKIN = A.material("Skin", (0.93, 0.73, 0.6), 0.7)
SLEEVE = A.material("Sleeve", (0.2, 0.32, 0.55), 0.9)
CUFF = A.material("Cuff", (0.16, 0.25, 0.45), 0.9)


def chain(bm, start, direction, bend_axis, lengths, radius, angles, only=None):
    """Rigid segments from `start`, each turned `angles[i]` further about `bend_axis` (`only`: just
    segment i, the ones before it taking no room)."""
    p, d = Vector(start), Vector(direction).normalized()
    for i, (length, angle) in enumerate(zip(lengths, angles)):
        if only is not None and i != only:
            continue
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


def thumb(pose):
    # The thumb leaves the palm's side forwards and outwards, and bends in under the fingers.
    base, tip = GRIPS[pose][1]
    return lambda bm: chain(bm, (-0.026, -0.004, -0.012), (-0.4, -0.12, 0.9), Vector((0.3, -0.7, 0.6)).normalized(),
                            (0.028, 0.024, 0.02), 0.0105, (base * 0.5, base, tip))


def fingers(pose):
    def build(bm):
        for ((x, z), lengths, radius), bend in zip(FINGERS, GRIPS[pose][0]):
            chain(bm, knuckle(x, z), (0, RISE, 1), Vector((1, 0, 0)), lengths, radius, bend)
        thumb(pose)(bm)
    return build


def segment(lengths, radius, i):
    """Finger segment i in its own frame, from its joint along +z: the chain's segment unbent."""
    return lambda bm: chain(bm, (0, 0, 0), (0, 0, 1), Vector((1, 0, 0)), lengths, radius, (0, 0, 0), only=i)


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


def left(build):
    """The left hand's version of a part: mirrored across x, its faces turned back outwards."""
    def mirrored(bm):
        build(bm)
        bmesh.ops.scale(bm, vec=(-1, 1, 1), verts=bm.verts)
        bmesh.ops.reverse_faces(bm, faces=bm.faces)
    return mirrored


parts = [A.part("Palm", palm, [SKIN], bevel=0.011, hard_angle=60),
         A.part("Forearm", forearm, [SKIN], subdivide=1),
         A.part("Sleeve", sleeve, [SLEEVE], subdivide=1),
         A.part("Cuff", cuff, [CUFF], subdivide=1)]
# The empty hand of the camera rig holds its fingers as one piece.
parts += [A.part("FingersCupped", fingers("Cupped"), [SKIN])]
# The weapons' thumbs: the empty hand and the left fist carry theirs in their fingers' node.
parts += [A.part("Thumb" + pose, thumb(pose), [SKIN]) for pose in GRIPS if pose not in ("Cupped", "Fist")]
parts += [A.part(f"{name}{i + 1}", segment(lengths, radius, i), [SKIN])
          for name, (_, lengths, radius) in zip(FINGER_NAMES, FINGERS) for i in range(3)]
# The left hand steadies the two-handed weapons (crossbow, rocket launcher) in a fist.
parts += [A.part("LeftPalm", left(palm), [SKIN], bevel=0.011, hard_angle=60),
          A.part("LeftForearm", left(forearm), [SKIN], subdivide=1),
          A.part("LeftSleeve", left(sleeve), [SLEEVE], subdivide=1),
          A.part("LeftFingersFist", left(fingers("Fist")), [SKIN])]
for p in parts:
    print(f"{p.name}: {A.triangles(p)} triangles")
A.export("Hand", parts)
