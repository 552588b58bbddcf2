# Room furniture (assets/Models/Furniture.glb) for the room templates of tools/roomgen, each part
# sized like the primitive it replaces so that the templates keep their scales and hit boxes:
# Pot fills the unit cylinder (1 across, 2 tall), Leaves and Shade the unit sphere (1 across).
# Their ambient occlusion is baked into vertex colours, the pot's standing on a floor.
import math
import os
import random
import sys

from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib as A  # noqa: E402

A.reset()
PLANT = A.material("Plant", (0.25, 0.55, 0.22), 0.6)
POT = A.material("Pot", (0.7, 0.38, 0.25), 0.8)
SHADE = A.material("Shade", (0.95, 0.9, 0.78), 0.7)


def pot(bm):
    # Narrow foot, flared body, a rolled rim at the top and the soil just below it.
    A.loft(bm, [(0, -1, 0), (0, -0.4, 0), (0, 0.75, 0), (0, 0.82, 0), (0, 1.0, 0)],
           [0.36, 0.41, 0.47, 0.5, 0.5], 16)


def leaves(bm):
    # Long leaves on arching stems from the centre, in three rings; all inside the unit sphere.
    rnd = random.Random(7)
    for ring, (count, lift, reach) in enumerate(((7, 0.15, 0.3), (9, -0.05, 0.42), (8, -0.25, 0.45))):
        for i in range(count):
            yaw = 2 * math.pi * (i + 0.5 * ring) / count + rnd.uniform(-0.15, 0.15)
            d = Vector((math.cos(yaw), 0, math.sin(yaw)))
            base = Vector((0, -0.45, 0))
            tip = d * reach + Vector((0, lift + 0.2, 0))
            mid = (base + tip) / 2 + Vector((0, 0.22, 0))
            A.loft(bm, [base, mid, tip], [(0.02, 0.008), (0.09, 0.015), (0.01, 0.004)], 4)


def shade(bm):
    # A dome with a lip under the ceiling rose, closed below by its diffuser.
    A.loft(bm, [(0, 0.5, 0), (0, 0.45, 0), (0, 0.2, 0), (0, -0.2, 0), (0, -0.25, 0)],
           [0.06, 0.2, 0.4, 0.5, 0.48], 16)


parts = [A.part("Pot", pot, [POT], hard_angle=60),
         A.part("Leaves", leaves, [PLANT]),
         A.part("Shade", shade, [SHADE])]
floor = A.part("Floor", lambda bm: A.box(bm, (4, 0.02, 4), (0, -1.01, 0)), [])
A.bake_ao([parts[0], parts[2]], [floor], distance=0.25)  # leaves are too thin to bake
for p in parts:
    print(f"{p.name}: {A.triangles(p)} triangles")
A.export("Furniture", parts)
