# Writes the kitchen template (assets/Rooms/Kitchen.json): counters under the window on the north
# wall, the fridge in the corner, the dining table by the west wall, a pantry shelf on the east.
# Run: python3 tools/roomgen/kitchen.py
from parts import mat, part, group, prop, swing, outline, shell, lights, write_room, SCENE_LAYER, WALL_LAYER

W, D, H = 6.6, 7.0, 3.4  # the camera rig stands at (0, 2.87, -2.3) facing north (+z)
hw, hd = W / 2, D / 2

TILE = mat([0.78, 0.8, 0.82, 1], 0.55)
# Mid-toned, not dark: a dark spider or a sandy scorpion must stand out on either tile.
TILE_DARK = mat([0.6, 0.67, 0.66, 1], 0.55)
WALL = mat([0.95, 0.9, 0.74, 1], 0.05)
SPLASH = mat([0.55, 0.75, 0.7, 1], 0.6)
CEILING = mat([0.96, 0.96, 0.94, 1], 0.02)
CABINET = mat([0.32, 0.5, 0.42, 1], 0.35)
COUNTER = mat([0.88, 0.86, 0.8, 1], 0.7)
STEEL = mat([0.78, 0.8, 0.83, 1], 0.85)
BLACK = mat([0.12, 0.12, 0.13, 1], 0.5)
FRIDGE = mat([0.93, 0.94, 0.95, 1], 0.7)
OAK = mat([0.7, 0.52, 0.32, 1], 0.35)
WALNUT = mat([0.38, 0.25, 0.16, 1], 0.4)
GLASS = mat([0.65, 0.82, 0.95, 0.55], 0.9, emission=[0.25, 0.35, 0.45, 1], transparent=True)
CURTAIN = mat([0.92, 0.45, 0.35, 1], 0.05)
CARDBOARD = mat([0.85, 0.6, 0.25, 1], 0.1)
PAPER = mat([0.96, 0.96, 0.92, 1], 0.05)
RED = mat([0.75, 0.15, 0.12, 1], 0.5)
JARS = [mat(c, 0.8, transparent=True) for c in ([0.7, 0.85, 0.6, 0.7], [0.9, 0.75, 0.4, 0.7], [0.6, 0.7, 0.9, 0.7])]
FRUIT = [mat(c, 0.4) for c in ([0.9, 0.2, 0.15, 1], [0.95, 0.8, 0.2, 1], [0.4, 0.75, 0.25, 1])]
LAMP = mat([1.0, 0.95, 0.8, 1], 0.1, emission=[0.65, 0.58, 0.4, 1])

room_shell = shell(W, D, H, TILE, CEILING, (WALL, WALL, WALL, WALL), WALNUT)
for piece in room_shell:  # the kitchen's own shell meshes carry its baked light
    piece["components"][0]["mesh"] = "Models/Kitchen.glb#" + piece["name"]
# A chequer of darker tiles across the floor.
floor_tiles = group("FloorTiles", (0, 0.004, 0), [
    part("Tile%d_%d" % (i, j), "box", (-hw + 0.55 + i * 1.1, 0, -hd + 0.55 + j * 1.1), (1.1, 0.006, 1.1), TILE_DARK,
         tag="scene", collider=False)
    for i in range(6) for j in range(6) if (i + j) % 2 == 0])

counter_w = 4.2  # from the west wall along the north wall
cx = -hw + counter_w / 2
counter = group("Counter", (cx, 0, hd - 0.32), [
    part("Base", "Kitchen.glb#CounterBase", (0, 0.44, 0), (counter_w, 0.88, 0.62), CABINET, tag="scene",
         layer=SCENE_LAYER),
    part("Top", "Kitchen.glb#Worktop", (0, 0.9, -0.01), (counter_w + 0.04, 0.05, 0.66), COUNTER, tag="scene",
         layer=SCENE_LAYER),
    part("Kick", "box", (0, 0.05, -0.28), (counter_w, 0.1, 0.04), BLACK, collider=False),
] + [part("Handle%d" % i, "box", (-counter_w / 2 + 0.35 + i * 0.7, 0.75, -0.32), (0.22, 0.02, 0.02), STEEL,
          collider=False) for i in range(6)])
sink = group("Sink", (-1.0, 0.93, hd - 0.35), [
    part("Basin", "Kitchen.glb#Sink", (0, 0, 0), (0.7, 0.02, 0.42), STEEL, tag="scene"),
    part("Tap", "Kitchen.glb#Tap", (0, 0.16, 0.2), (0.04, 0.16, 0.04), STEEL, collider=False),
    part("Spout", "Kitchen.glb#Spout", (0, 0.3, 0.1), (0.04, 0.04, 0.22), STEEL, collider=False),
])
stove = group("Stove", (0.3, 0.93, hd - 0.35), [
    part("Hob", "Kitchen.glb#Hob", (0, 0, 0), (0.7, 0.02, 0.55), BLACK, tag="scene"),
    part("RingL", "Kitchen.glb#BurnerSmall", (-0.17, 0.015, 0.08), (0.2, 0.005, 0.2), STEEL, collider=False),
    part("RingR", "Kitchen.glb#BurnerLarge", (0.17, 0.015, -0.1), (0.24, 0.005, 0.24), STEEL, collider=False),
    prop("Pot", "Kitchen.glb#CookingPot", (-0.17, 0.12, 0.08), (0.26, 0.12, 0.26), RED, mass=1.2),
    prop("Pan", "Kitchen.glb#FryingPan", (0.17, 0.04, -0.1), (0.3, 0.03, 0.3), BLACK, mass=0.8),
])
uppers = group("UpperCabinets", (0, 2.2, hd - 0.18), [
    part("Left", "Kitchen.glb#UpperLeft", (-hw + 0.7, 0, 0), (1.4, 0.8, 0.36), CABINET, tag="scene", layer=SCENE_LAYER),
    part("Right", "Kitchen.glb#UpperRight", (0.45, 0, 0), (1.3, 0.8, 0.36), CABINET, tag="scene", layer=SCENE_LAYER),
])
splash = part("Backsplash", "box", (cx, 1.35, hd - 0.01), (counter_w, 0.8, 0.02), SPLASH, tag="scene",
              collider=False)
window = group("Window", (-1.0, 1.85, hd - 0.02), [
    part("Glass", "box", (0, 0, 0), (1.0, 0.8, 0.02), GLASS, tag="scene", collider=False),
    part("FrameTop", "Kitchen.glb#WindowRail", (0, 0.43, 0), (1.1, 0.06, 0.06), PAPER, tag="scene", collider=False),
    part("FrameBottom", "Kitchen.glb#WindowSill", (0, -0.43, -0.03), (1.2, 0.06, 0.1), PAPER, tag="scene",
         collider=False),
    part("FrameLeft", "Kitchen.glb#WindowStile", (-0.52, 0, 0), (0.06, 0.9, 0.06), PAPER, tag="scene", collider=False),
    part("FrameRight", "Kitchen.glb#WindowStile", (0.52, 0, 0), (0.06, 0.9, 0.06), PAPER, tag="scene", collider=False),
    part("Valance", "box", (0, 0.38, -0.06), (1.2, 0.22, 0.03), CURTAIN, tag="combustible"),
])

# The fridge opens: the outline marks it, its door swings out on the hinge at its east edge.
fridge = group("Fridge", (2.55, 0, hd - 0.42), [
    part("Body", "Kitchen.glb#FridgeBody", (0, 0.95, 0.02), (0.8, 1.9, 0.72), FRIDGE, tag="conceal_place",
         layer=SCENE_LAYER),
    group("DoorPivot", (0.4, 0, -0.36), [
        part("Door", "Kitchen.glb#FridgeDoor", (-0.4, 0.95, -0.02), (0.8, 1.86, 0.05), FRIDGE, tag="conceal_place"),
        part("Handle", "Kitchen.glb#FridgeHandle", (-0.72, 1.1, -0.07), (0.03, 0.5, 0.03), STEEL, collider=False),
    ], extra=swing((0, -110, 0))),
], extra=outline())

table = group("Table", (-2.35, 0, 0.3), [
    part("Top", "Kitchen.glb#TableTop", (0, 0.75, 0), (0.9, 0.05, 1.5), OAK, tag="scene", layer=SCENE_LAYER),
    part("LegA", "Kitchen.glb#TableLeg", (-0.38, 0.37, -0.66), (0.06, 0.74, 0.06), WALNUT, tag="scene"),
    part("LegB", "Kitchen.glb#TableLeg", (0.38, 0.37, -0.66), (0.06, 0.74, 0.06), WALNUT, tag="scene"),
    part("LegC", "Kitchen.glb#TableLeg", (-0.38, 0.37, 0.66), (0.06, 0.74, 0.06), WALNUT, tag="scene"),
    part("LegD", "Kitchen.glb#TableLeg", (0.38, 0.37, 0.66), (0.06, 0.74, 0.06), WALNUT, tag="scene"),
    part("Napkin", "box", (0.1, 0.78, -0.3), (0.3, 0.005, 0.3), PAPER, tag="combustible", collider=False),
    group("FruitBowl", (0, 0.78, 0.3), [
        part("Bowl", "Kitchen.glb#FruitBowl", (0, 0.03, 0), (0.32, 0.12, 0.32), JARS[2], tag="scene"),
    ] + [prop("Fruit%d" % i, "sphere", (-0.07 + i * 0.07, 0.1, 0.03 * (i - 1)), (0.08, 0.08, 0.08), FRUIT[i],
              mass=0.15) for i in range(3)]),
])

def chair(name, pos, rot):
    return group(name, pos, [
        part("Seat", "Kitchen.glb#ChairSeat", (0, 0.46, 0), (0.45, 0.05, 0.45), OAK, tag="scene"),
        part("Back", "Kitchen.glb#ChairBack", (0, 0.78, 0.2), (0.45, 0.6, 0.05), OAK, tag="scene"),
        part("Legs", "Kitchen.glb#ChairLegs", (0, 0.22, 0), (0.4, 0.44, 0.4), WALNUT, tag="scene"),
    ], rot=rot)

chairs = [chair("ChairNorth", (-2.35, 0, 1.35), (0, 0, 0)), chair("ChairEast", (-1.65, 0, 0.3), (0, 90, 0))]

pantry_items = [prop("Jar%d" % i, "Kitchen.glb#Jar", (0, 1.3, -0.5 + i * 0.33), (0.16, 0.11, 0.16), JARS[i % 3],
                     mass=0.4, breaks=True) for i in range(4)]
pantry_items += [prop("Cereal%d" % i, "box", (0, 0.72, -0.45 + i * 0.45), (0.1, 0.32, 0.22), CARDBOARD,
                      mass=0.3, tag="combustible") for i in range(3)]
pantry = group("Pantry", (hw - 0.2, 0, 1.1), [
    part("SideA", "Kitchen.glb#PantrySide", (0, 0.95, -0.7), (0.34, 1.9, 0.04), WALNUT, tag="scene", layer=SCENE_LAYER),
    part("SideB", "Kitchen.glb#PantrySide", (0, 0.95, 0.7), (0.34, 1.9, 0.04), WALNUT, tag="scene", layer=SCENE_LAYER),
    part("Shelf1", "Kitchen.glb#PantryShelf", (0, 0.54, 0), (0.34, 0.04, 1.4), OAK, tag="scene", layer=SCENE_LAYER),
    part("Shelf2", "Kitchen.glb#PantryShelf", (0, 1.22, 0), (0.34, 0.04, 1.4), OAK, tag="scene", layer=SCENE_LAYER),
    part("Shelf3", "Kitchen.glb#PantryShelf", (0, 1.88, 0), (0.34, 0.04, 1.4), OAK, tag="scene", layer=SCENE_LAYER),
] + pantry_items)

door = group("Door", (hw - 0.03, 0, -1.9), [
    part("Leaf", "Kitchen.glb#DoorLeaf", (0, 1.0, 0), (0.05, 2.0, 0.9), WALNUT, tag="scene", layer=WALL_LAYER),
    part("FrameTop", "Kitchen.glb#DoorHead", (-0.02, 2.05, 0), (0.06, 0.1, 1.05), PAPER, tag="scene", collider=False),
    part("Handle", "Kitchen.glb#DoorKnob", (-0.06, 1.0, 0.35), (0.07, 0.07, 0.07), STEEL, collider=False),
])

clutter = group("Clutter", (1.35, 0, 2.6), [
    prop("Bin", "Kitchen.glb#Bin", (0, 0.3, 0), (0.4, 0.3, 0.4), STEEL, mass=3),
    prop("PaperBag", "box", (0.45, 0.2, 0.1), (0.3, 0.4, 0.2), CARDBOARD, mass=0.2, tag="combustible", rot=(0, 20, 0)),
    prop("Bottle", "Kitchen.glb#Bottle", (-0.35, 0.15, 0.05), (0.09, 0.15, 0.09), JARS[0], mass=0.3, breaks=True),
])
counter_things = group("CounterThings", (-2.3, 0.93, hd - 0.4), [
    prop("Kettle", "Kitchen.glb#Kettle", (0, 0.12, 0), (0.22, 0.24, 0.22), STEEL, mass=0.8),
    prop("Towels", "Kitchen.glb#KitchenRoll", (0.5, 0.14, 0.05), (0.12, 0.14, 0.12), PAPER, mass=0.2,
         tag="combustible"),
    prop("Board", "Kitchen.glb#Board", (-0.5, 0.01, 0), (0.45, 0.02, 0.3), OAK, mass=0.4, breaks=True),
])
clock = group("Clock", (-hw + 0.03, 2.3, 0.3), [
    part("Face", "cylinder", (0, 0, 0), (0.4, 0.02, 0.4), PAPER, rot=(0, 0, 90), collider=False),
    part("Rim", "cylinder", (-0.005, 0, 0), (0.44, 0.015, 0.44), RED, rot=(0, 0, 90), collider=False),
])
calendar = part("Calendar", "box", (hw - 0.02, 1.7, -0.4), (0.01, 0.5, 0.36), PAPER, tag="combustible",
                collider=False)
mat_rug = part("Mat", "box", (-0.9, 0.005, hd - 1.0), (1.2, 0.01, 0.6), CURTAIN, tag="scene", collider=False)
pendant = group("Pendant", (-2.35, H - 0.05, 0.3), [
    part("Cord", "cylinder", (0, -0.3, 0), (0.02, 0.3, 0.02), BLACK, collider=False),
    part("Shade", "Kitchen.glb#PendantShade", (0, -0.65, 0), (0.4, 0.08, 0.4), LAMP, collider=False),
])
ceiling_lamp = group("CeilingLamp", (0.3, H - 0.05, 0.8), [
    part("Panel", "Kitchen.glb#LampPanel", (0, -0.03, 0), (1.2, 0.05, 0.5), LAMP, collider=False),
])

write_room("Kitchen", room_shell + [floor_tiles, counter, sink, stove, uppers, splash, window, fridge, table] + chairs +
           [pantry, door, clutter, counter_things, clock, calendar, mat_rug, pendant, ceiling_lamp] + lights(0.7, 0.45, 0.3))
