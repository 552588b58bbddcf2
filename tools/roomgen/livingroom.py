# Writes the living-room template (assets/Rooms/LivingRoom.json): the television on the north
# wall between the bookcase and the window, the sofa by the west wall, the armchair and the
# sideboard by the east wall.
# Run: python3 tools/roomgen/livingroom.py
from parts import mat, part, group, prop, swing, outline, shell, lights, write_room, SCENE_LAYER, WALL_LAYER

W, D, H = 8.0, 7.5, 3.6  # the camera rig stands at (0, 2.87, -2.3) facing north (+z)
hw, hd = W / 2, D / 2

# Light oak: the tan scorpion matched the old mid-brown boards in colour and brightness; every
# creature is now darker than the floor, which holds without colour too.
PARQUET = mat([0.78, 0.64, 0.46, 1], 0.5)
WALL = mat([0.8, 0.86, 0.76, 1], 0.05)
FEATURE = mat([0.42, 0.38, 0.55, 1], 0.05)
CEILING = mat([0.96, 0.95, 0.92, 1], 0.02)
SOFA = mat([0.28, 0.42, 0.58, 1], 0.08)
CUSHION = mat([0.95, 0.75, 0.3, 1], 0.06)
LEATHER = mat([0.55, 0.28, 0.16, 1], 0.45)
ASH = mat([0.82, 0.72, 0.56, 1], 0.3)
EBONY = mat([0.2, 0.15, 0.12, 1], 0.45)
SCREEN = mat([0.05, 0.06, 0.08, 1], 0.9, emission=[0.05, 0.08, 0.12, 1])
CHROME = mat([0.75, 0.77, 0.8, 1], 0.85)
RUG = mat([0.62, 0.66, 0.7, 1], 0.04)  # cool grey on the warm boards, as light as they are
GLASS = mat([0.65, 0.82, 0.95, 0.55], 0.9, emission=[0.25, 0.35, 0.45, 1], transparent=True)
CURTAIN = mat([0.62, 0.18, 0.25, 1], 0.05)
PAPER = mat([0.93, 0.92, 0.86, 1], 0.05)
CARDBOARD = mat([0.7, 0.52, 0.3, 1], 0.1)
CERAMIC = mat([0.3, 0.6, 0.65, 1], 0.6)
PLANT = mat([0.22, 0.5, 0.22, 1], 0.2)
LAMPSHADE = mat([1.0, 0.92, 0.72, 1], 0.1, emission=[0.6, 0.5, 0.3, 1])
BOOKS = [mat(c, 0.2) for c in ([0.6, 0.2, 0.2, 1], [0.2, 0.3, 0.6, 1], [0.85, 0.8, 0.6, 1], [0.3, 0.5, 0.3, 1])]
TOYS = [mat(c, 0.3) for c in ([0.9, 0.3, 0.2, 1], [0.2, 0.6, 0.9, 1], [0.95, 0.85, 0.2, 1])]

# The furniture of tools/art/livingroom.py: one node per part, sized like the box or cylinder it
# stands for, so the colliders stay as they were.
ART = "LivingRoom.glb#"


def dressed(o, *materials):
    """A part whose model has more than one material slot."""
    o["components"][0]["materials"] = list(materials)
    return o


room_shell = shell(W, D, H, PARQUET, CEILING, (FEATURE, WALL, WALL, WALL), EBONY)
for o in room_shell:
    if o["name"] in ("Floor", "Skirting"):
        o["components"][0]["mesh"] = "Models/" + ART + o["name"]

tv = group("Television", (-0.3, 0, hd - 0.3), [
    dressed(part("Stand", ART + "TvStand", (0, 0.25, 0), (1.8, 0.5, 0.45), EBONY, tag="scene", layer=SCENE_LAYER), EBONY, CHROME),
    dressed(part("Screen", ART + "TvScreen", (0, 0.98, 0.08), (1.3, 0.76, 0.06), SCREEN, tag="scene", layer=SCENE_LAYER), EBONY, SCREEN),
    part("Foot", ART + "TvFoot", (0, 0.55, 0.08), (0.35, 0.1, 0.2), CHROME, collider=False),
    prop("Console", "box", (0.6, 0.54, -0.05), (0.3, 0.07, 0.22), EBONY, mass=0.6),
])

books = [prop("Book%d" % i, "box", (-0.5 + i * 0.12, 1.39, 0), (0.09, 0.26, 0.2), BOOKS[i % 4], mass=0.3,
              tag="combustible") for i in range(8)]
bookcase = group("Bookcase", (-2.9, 0, hd - 0.2), [
    part("SideL", ART + "BookcaseSide", (-0.62, 1.1, 0), (0.04, 2.2, 0.34), ASH, tag="scene", layer=SCENE_LAYER),
    part("SideR", ART + "BookcaseSide", (0.62, 1.1, 0), (0.04, 2.2, 0.34), ASH, tag="scene", layer=SCENE_LAYER),
    part("Shelf1", ART + "BookcaseShelf1", (0, 0.45, 0), (1.22, 0.04, 0.34), ASH, tag="scene", layer=SCENE_LAYER),
    part("Shelf2", ART + "BookcaseShelf2", (0, 1.24, 0), (1.22, 0.04, 0.34), ASH, tag="scene", layer=SCENE_LAYER),
    part("Shelf3", ART + "BookcaseShelf3", (0, 2.18, 0), (1.22, 0.04, 0.34), ASH, tag="scene", layer=SCENE_LAYER),
    prop("Vase", "cylinder", (0.3, 0.62, 0), (0.16, 0.15, 0.16), CERAMIC, mass=0.5, breaks=True),
] + books)

window = group("Window", (2.3, 1.6, hd - 0.02), [
    part("Glass", "box", (0, 0, 0), (1.6, 1.2, 0.02), GLASS, tag="scene", collider=False),
    part("FrameTop", ART + "WindowFrameTop", (0, 0.63, 0), (1.7, 0.06, 0.06), PAPER, tag="scene", collider=False),
    part("FrameBottom", ART + "WindowSill", (0, -0.63, -0.04), (1.8, 0.06, 0.14), PAPER, tag="scene", collider=False),
    part("FrameLeft", ART + "WindowFrameSide", (-0.82, 0, 0), (0.06, 1.3, 0.06), PAPER, tag="scene", collider=False),
    part("FrameRight", ART + "WindowFrameSide", (0.82, 0, 0), (0.06, 1.3, 0.06), PAPER, tag="scene", collider=False),
    part("CurtainLeft", ART + "Curtain", (-1.05, -0.2, -0.08), (0.45, 2.0, 0.04), CURTAIN, tag="combustible"),
    part("CurtainRight", ART + "Curtain", (1.05, -0.2, -0.08), (0.45, 2.0, 0.04), CURTAIN, tag="combustible"),
    part("Rod", "cylinder", (0, 0.85, -0.1), (0.03, 1.4, 0.03), CHROME, rot=(0, 0, 90), collider=False),
])

sofa = group("Sofa", (-hw + 0.5, 0, 0.6), [
    dressed(part("Base", ART + "SofaBase", (0, 0.22, 0), (0.9, 0.44, 2.2), SOFA, tag="scene", layer=SCENE_LAYER), SOFA, EBONY),
    part("Back", ART + "SofaBack", (-0.35, 0.65, 0), (0.2, 0.5, 2.2), SOFA, tag="scene", layer=SCENE_LAYER),
    part("ArmN", ART + "SofaArm", (0, 0.55, 1.02), (0.9, 0.25, 0.16), SOFA, tag="scene"),
    part("ArmS", ART + "SofaArm", (0, 0.55, -1.02), (0.9, 0.25, 0.16), SOFA, tag="scene"),
    prop("CushionA", "box", (-0.1, 0.6, 0.5), (0.15, 0.35, 0.4), CUSHION, mass=0.3, tag="combustible", rot=(0, 0, -15)),
    prop("CushionB", "box", (-0.1, 0.6, -0.5), (0.15, 0.35, 0.4), CUSHION, mass=0.3, tag="combustible", rot=(0, 0, -15)),
])
coffee_table = group("CoffeeTable", (-2.3, 0, 2.6), [
    part("Top", "box", (0, 0.4, 0), (0.6, 0.04, 1.1), GLASS, tag="scene", layer=SCENE_LAYER),
    part("Frame", ART + "CoffeeTableFrame", (0, 0.2, 0), (0.5, 0.36, 1.0), EBONY, tag="scene"),
    part("Magazine", "box", (0.05, 0.425, -0.2), (0.22, 0.01, 0.3), PAPER, tag="combustible", collider=False),
    prop("Mug", "cylinder", (0.1, 0.47, 0.3), (0.08, 0.05, 0.08), CERAMIC, mass=0.2, breaks=True),
])
armchair = group("Armchair", (hw - 0.5, 0, -0.6), [
    dressed(part("Seat", ART + "ArmchairSeat", (0, 0.22, 0), (0.85, 0.44, 0.85), LEATHER, tag="scene", layer=SCENE_LAYER), LEATHER, EBONY),
    part("Back", ART + "ArmchairBack", (0.35, 0.7, 0), (0.18, 0.6, 0.85), LEATHER, tag="scene"),
    part("ArmN", ART + "ArmchairArm", (0, 0.52, 0.38), (0.85, 0.2, 0.12), LEATHER, tag="scene"),
    part("ArmS", ART + "ArmchairArm", (0, 0.52, -0.38), (0.85, 0.2, 0.12), LEATHER, tag="scene"),
], rot=(0, 0, 0))

# The sideboard opens: its two doors swing out on hinges at their outer edges.
sideboard = group("Sideboard", (hw - 0.28, 0, 1.6), [
    dressed(part("Body", ART + "SideboardBody", (0, 0.45, 0), (0.5, 0.9, 1.4), ASH, tag="conceal_place", layer=SCENE_LAYER), ASH, EBONY),
    group("DoorSouthPivot", (-0.26, 0, -0.7), [
        dressed(part("DoorSouth", ART + "SideboardDoorSouth", (0, 0.45, 0.35), (0.03, 0.8, 0.68), EBONY, tag="conceal_place"), EBONY, CHROME),
    ], extra=swing((0, 100, 0))),
    group("DoorNorthPivot", (-0.26, 0, 0.7), [
        dressed(part("DoorNorth", ART + "SideboardDoorNorth", (0, 0.45, -0.35), (0.03, 0.8, 0.68), EBONY, tag="conceal_place"), EBONY, CHROME),
    ], extra=swing((0, -100, 0))),
    prop("Lamp", "cylinder", (0, 1.05, 0.4), (0.2, 0.15, 0.2), LAMPSHADE, mass=0.5, breaks=True),
], extra=outline())

floor_lamp = group("FloorLamp", (hw - 0.4, 0, hd - 0.4), [
    # No colliders: a creature knocked into the corner must be able to walk back out.
    part("Base", ART + "FloorLampBase", (0, 0.02, 0), (0.35, 0.02, 0.35), CHROME, tag="scene", collider=False),
    part("Pole", ART + "FloorLampPole", (0, 0.8, 0), (0.04, 0.8, 0.04), CHROME, tag="scene", collider=False),
    part("Shade", ART + "FloorLampShade", (0, 1.68, 0), (0.45, 0.2, 0.45), LAMPSHADE, tag="combustible", collider=False),
])
rug = dressed(part("Rug", ART + "Rug", (0.3, 0.005, 1.0), (3.2, 0.01, 2.4), RUG, tag="scene", collider=False), RUG, CURTAIN)
plant = group("Plant", (-hw + 0.45, 0, hd - 0.45), [
    part("Pot", "Furniture.glb#Pot", (0, 0.25, 0), (0.42, 0.25, 0.42), CERAMIC, tag="scene"),
    part("Leaves", "Furniture.glb#Leaves", (0, 0.95, 0), (0.7, 0.9, 0.7), PLANT, tag="combustible", collider=False),
])
painting = group("Painting", (-hw + 0.03, 1.9, 0.6), [
    part("Frame", ART + "PaintingFrame", (0, 0, 0), (0.04, 0.8, 1.4), ASH, tag="scene", collider=False),
    part("Picture", "box", (0.025, 0, 0), (0.01, 0.7, 1.3), CUSHION, tag="combustible", collider=False),
])
door = group("Door", (-hw + 0.03, 0, -2.4), [
    part("Leaf", ART + "DoorLeaf", (0, 1.0, 0), (0.05, 2.0, 0.9), EBONY, tag="scene", layer=WALL_LAYER),
    part("FrameTop", ART + "DoorFrameTop", (0.02, 2.05, 0), (0.06, 0.1, 1.05), ASH, tag="scene", collider=False),
    part("Handle", "sphere", (0.06, 1.0, 0.35), (0.07, 0.07, 0.07), CHROME, collider=False),
])
toys = group("Toys", (1.0, 0, 3.2), [
    prop("BlockA", "box", (0, 0.08, 0), (0.16, 0.16, 0.16), TOYS[0], mass=0.2, breaks=True),
    prop("BlockB", "box", (0.2, 0.08, 0.05), (0.16, 0.16, 0.16), TOYS[1], mass=0.2, breaks=True),
    prop("BlockC", "box", (0.1, 0.24, 0.02), (0.16, 0.16, 0.16), TOYS[2], mass=0.2, rot=(0, 30, 0)),
    prop("Parcel", "box", (0.75, 0.18, 0.1), (0.5, 0.36, 0.4), CARDBOARD, mass=1.5, tag="combustible"),
])
# Over the television: a floating shelf of small things and a framed print beside it.
wall_shelf = group("WallShelf", (-0.3, 2.05, hd - 0.13), [
    part("Board", ART + "WallShelfBoard", (0, 0, 0), (1.4, 0.04, 0.24), ASH, tag="scene"),
    part("Frame", ART + "PhotoFrame", (-0.45, 0.2, 0.05), (0.3, 0.36, 0.03), EBONY, collider=False),
    part("Photo", "box", (-0.45, 0.2, 0.03), (0.24, 0.3, 0.01), CUSHION, tag="combustible", collider=False),
    prop("Jar", "cylinder", (0.1, 0.12, 0), (0.12, 0.1, 0.12), CERAMIC, mass=0.3, breaks=True),
    prop("Clock", "box", (0.5, 0.1, 0.02), (0.2, 0.16, 0.1), CHROME, mass=0.4),
] + [prop("Tome%d" % i, "box", (-0.15 + i * 0.07, 0.13, 0.02), (0.05, 0.22, 0.16), BOOKS[i % 4], mass=0.2,
          tag="combustible") for i in range(3)])
poster = group("Poster", (0.72, 2.2, hd - 0.02), [
    part("Frame", ART + "PosterFrame", (0, 0, 0), (0.5, 0.7, 0.03), ASH, tag="scene", collider=False),
    part("Print", "box", (0, 0, -0.02), (0.42, 0.62, 0.01), TOYS[1], tag="combustible", collider=False),
])
ceiling_lamp = group("CeilingLamp", (0, H - 0.05, 0.6), [
    part("Shade", ART + "CeilingShade", (0, -0.1, 0), (0.7, 0.1, 0.7), LAMPSHADE, collider=False),
])

write_room("LivingRoom", room_shell + [tv, bookcase, window, sofa, coffee_table, armchair, sideboard, floor_lamp, rug,
                                       plant, painting, door, toys, wall_shelf, poster, ceiling_lamp] + lights(0.7, 0.5, 0.3))
