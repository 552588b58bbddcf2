# Writes the bedroom template (assets/Rooms/Bedroom.json): a furnished room built from primitives.
# Run: python3 tools/roomgen/bedroom.py
from parts import mat, part, group, prop, swing, outline, shell, lights, write_room, SCENE_LAYER, WALL_LAYER

W, D, H = 7.0, 7.0, 3.6  # width (x), depth (z), height (y); the camera rig is held at 2.87

WOOD = mat([0.55, 0.38, 0.24, 1], 0.35)
DARK_WOOD = mat([0.36, 0.23, 0.14, 1], 0.4)
LIGHT_WOOD = mat([0.78, 0.63, 0.45, 1], 0.3)
WALL = mat([0.86, 0.83, 0.76, 1], 0.05)
ACCENT_WALL = mat([0.55, 0.68, 0.72, 1], 0.05)
CEILING = mat([0.95, 0.95, 0.93, 1], 0.02)
# A pale limed oak and a light rug: the dark spiders, the brown cockroaches and the sandy scorpions
# all stand out on them by their lightness, whatever colours the player tells apart.
FLOOR = mat([0.74, 0.69, 0.6, 1], 0.45)
RUG = mat([0.6, 0.7, 0.82, 1], 0.05)
LINEN = mat([0.93, 0.93, 0.9, 1], 0.1)
BLANKET = mat([0.3, 0.45, 0.7, 1], 0.08)
CURTAIN = mat([0.85, 0.72, 0.4, 1], 0.05)
GLASS = mat([0.65, 0.82, 0.95, 0.55], 0.9, emission=[0.25, 0.35, 0.45, 1], transparent=True)
METAL = mat([0.7, 0.72, 0.75, 1], 0.8)
CARDBOARD = mat([0.72, 0.55, 0.34, 1], 0.1)
PLANT = mat([0.25, 0.55, 0.25, 1], 0.2)
POT = mat([0.75, 0.4, 0.25, 1], 0.3)
LAMPSHADE = mat([1.0, 0.93, 0.75, 1], 0.1, emission=[0.6, 0.5, 0.3, 1])
BOOKS = [mat(c, 0.2) for c in ([0.7, 0.15, 0.15, 1], [0.15, 0.35, 0.65, 1], [0.2, 0.55, 0.3, 1], [0.85, 0.7, 0.2, 1])]
PAINT = mat([0.3, 0.5, 0.75, 1], 0.3, emission=[0.1, 0.15, 0.2, 1])
TAPE = mat([0.85, 0.75, 0.55, 1], 0.3)


def model(node):
    """A piece of the room's model (tools/art/bedroom.py), sized like the box or cylinder it replaced."""
    return "Bedroom.glb#" + node

hw, hd = W / 2, D / 2
room_shell = shell(W, D, H, FLOOR, CEILING, (ACCENT_WALL, WALL, WALL, WALL), DARK_WOOD)
for o in room_shell:  # the shell's faces carry the room's baked light
    if o["name"] != "Skirting":
        o["components"][0]["mesh"] = "Models/" + model(o["name"])

window = group("Window", (-0.6, 1.55, hd - 0.02), [
    part("Glass", "box", (0, 0, 0), (1.4, 1.0, 0.02), GLASS, tag="scene", collider=False),
    part("FrameTop", "box", (0, 0.53, 0), (1.5, 0.06, 0.06), LIGHT_WOOD, tag="scene", collider=False),
    part("FrameBottom", "box", (0, -0.53, -0.04), (1.6, 0.06, 0.14), LIGHT_WOOD, tag="scene", collider=False),
    part("FrameLeft", "box", (-0.72, 0, 0), (0.06, 1.1, 0.06), LIGHT_WOOD, tag="scene", collider=False),
    part("FrameRight", "box", (0.72, 0, 0), (0.06, 1.1, 0.06), LIGHT_WOOD, tag="scene", collider=False),
    part("FrameMid", "box", (0, 0, 0), (0.04, 1.0, 0.04), LIGHT_WOOD, tag="scene", collider=False),
    part("CurtainLeft", model("Curtain"), (-0.95, -0.1, -0.08), (0.45, 1.5, 0.04), CURTAIN, tag="combustible"),
    part("CurtainRight", model("Curtain"), (0.95, -0.1, -0.08), (0.45, 1.5, 0.04), CURTAIN, tag="combustible"),
    part("Rod", "cylinder", (0, 0.7, -0.1), (0.03, 1.2, 0.03), METAL, rot=(0, 0, 90), collider=False),
])

door = group("Door", (hw - 0.03, 0, -1.8), [
    part("Leaf", model("Door"), (0, 1.0, 0), (0.05, 2.0, 0.9), DARK_WOOD, tag="scene", layer=WALL_LAYER),
    part("FrameTop", "box", (-0.02, 2.05, 0), (0.06, 0.1, 1.05), LIGHT_WOOD, tag="scene", collider=False),
    part("Handle", model("DoorHandle"), (-0.06, 1.0, 0.35), (0.07, 0.07, 0.07), METAL, collider=False),
], rot=(0, 0, 0))

bed = group("Bed", (-2.4, 0, 1.2), [
    part("Frame", model("BedFrame"), (0, 0.2, 0), (1.6, 0.4, 2.2), WOOD, tag="scene", layer=SCENE_LAYER),
    part("Headboard", model("Headboard"), (0, 0.6, 1.08), (1.6, 1.2, 0.08), DARK_WOOD, tag="scene", layer=SCENE_LAYER),
    part("Mattress", model("Mattress"), (0, 0.5, -0.02), (1.5, 0.2, 2.1), LINEN, tag="scene", layer=SCENE_LAYER),
    part("Blanket", model("Blanket"), (0, 0.62, -0.35), (1.55, 0.06, 1.4), BLANKET, tag="combustible"),
    part("Pillow", model("Pillow"), (0, 0.68, 0.75), (1.0, 0.14, 0.4), LINEN, tag="scene"),
])

nightstand = group("Nightstand", (-2.95, 0, -0.25), [
    part("Body", model("Nightstand"), (0, 0.3, 0), (0.5, 0.6, 0.45), LIGHT_WOOD, tag="scene", layer=SCENE_LAYER),
    part("Drawer", model("Drawer"), (0.26, 0.38, 0), (0.02, 0.18, 0.38), [DARK_WOOD, METAL], tag="scene",
         collider=False),
    part("LampBase", model("LampBase"), (0, 0.65, 0), (0.14, 0.05, 0.14), METAL, collider=False),
    part("LampStem", model("LampStem"), (0, 0.82, 0), (0.03, 0.18, 0.03), METAL, collider=False),
    part("LampShade", model("LampShade"), (0, 1.02, 0), (0.28, 0.12, 0.28), LAMPSHADE, tag="combustible",
         collider=False),
])

wardrobe = group("Wardrobe", (2.5, 0, hd - 0.4), [
    part("Body", model("Wardrobe"), (0, 1.0, 0), (1.5, 2.0, 0.7), [DARK_WOOD, METAL], tag="conceal_place",
         layer=SCENE_LAYER),
    group("DoorLeftPivot", (-0.74, 0, -0.36), [
        part("DoorLeft", model("WardrobeDoorLeft"), (0.37, 1.0, 0), (0.72, 1.9, 0.03), [WOOD, METAL],
             tag="conceal_place"),
    ], extra=swing((0, 100, 0))),
    group("DoorRightPivot", (0.74, 0, -0.36), [
        part("DoorRight", model("WardrobeDoorRight"), (-0.37, 1.0, 0), (0.72, 1.9, 0.03), [WOOD, METAL],
             tag="conceal_place"),
    ], extra=swing((0, -100, 0))),
], extra=outline())

desk = group("Desk", (1.6, 0, -0.2), [
    part("Top", model("DeskTop"), (0, 0.74, 0), (1.3, 0.05, 0.65), LIGHT_WOOD, tag="scene", layer=SCENE_LAYER),
    part("LegFL", model("DeskLeg"), (-0.6, 0.36, -0.28), (0.05, 0.72, 0.05), METAL, tag="scene"),
    part("LegFR", model("DeskLeg"), (0.6, 0.36, -0.28), (0.05, 0.72, 0.05), METAL, tag="scene"),
    part("LegBL", model("DeskLeg"), (-0.6, 0.36, 0.28), (0.05, 0.72, 0.05), METAL, tag="scene"),
    part("LegBR", model("DeskLeg"), (0.6, 0.36, 0.28), (0.05, 0.72, 0.05), METAL, tag="scene"),
    part("Paper", "box", (-0.3, 0.775, 0.05), (0.3, 0.005, 0.21), LINEN, tag="combustible", collider=False),
], rot=(0, -90, 0))

chair = group("Chair", (1.05, 0, -0.2), [
    part("Seat", model("ChairSeat"), (0, 0.45, 0), (0.45, 0.05, 0.45), WOOD, tag="scene"),
    part("Back", model("ChairBack"), (-0.2, 0.75, 0), (0.05, 0.55, 0.45), WOOD, tag="scene"),
    part("Legs", model("ChairLegs"), (0, 0.22, 0), (0.4, 0.44, 0.4), DARK_WOOD, tag="scene"),
])

books = [prop("Book%d" % i, model("Book"), (-0.45 + i * 0.13, 1.27, 0), (0.1, 0.28, 0.2), [BOOKS[i % 4], LINEN],
              mass=0.3)
         for i in range(6)]
shelf = group("Bookshelf", (0.2, 0, hd - 0.2), [
    part("Side", model("ShelfSide"), (-0.55, 0.9, 0), (0.04, 1.8, 0.32), DARK_WOOD, tag="scene", layer=SCENE_LAYER),
    part("Side2", model("ShelfSide"), (0.55, 0.9, 0), (0.04, 1.8, 0.32), DARK_WOOD, tag="scene", layer=SCENE_LAYER),
    part("Shelf1", model("ShelfBoard"), (0, 0.4, 0), (1.1, 0.04, 0.32), WOOD, tag="scene", layer=SCENE_LAYER),
    part("Shelf2", model("ShelfBoard"), (0, 1.12, 0), (1.1, 0.04, 0.32), WOOD, tag="scene", layer=SCENE_LAYER),
    part("Shelf3", model("ShelfBoard"), (0, 1.78, 0), (1.1, 0.04, 0.32), WOOD, tag="scene", layer=SCENE_LAYER),
] + books)

boxes = group("Boxes", (-2.6, 0, -2.6), [
    prop("BoxBig", model("CardboardBox"), (0, 0.25, 0), (0.55, 0.5, 0.5), [CARDBOARD, TAPE], mass=2, tag="combustible"),
    prop("BoxSmall", model("CardboardBox"), (0.05, 0.68, 0.02), (0.4, 0.35, 0.38), [CARDBOARD, TAPE], mass=1,
         tag="combustible", rot=(0, 18, 0)),
    prop("Can", model("Can"), (0.55, 0.1, 0.1), (0.08, 0.1, 0.08), METAL, mass=0.2),
])

rug = part("Rug", "box", (0, 0.005, 0.6), (2.6, 0.01, 1.8), RUG, tag="scene", collider=False)
plant = group("Plant", (2.95, 0, -3.0), [
    part("Pot", "Furniture.glb#Pot", (0, 0.2, 0), (0.35, 0.2, 0.35), POT, tag="scene"),
    part("Leaves", "Furniture.glb#Leaves", (0, 0.7, 0), (0.6, 0.7, 0.6), PLANT, tag="combustible", collider=False),
])
painting = group("Painting", (-hw + 0.03, 1.6, 1.2), [
    part("Frame", model("PictureFrame"), (0, 0, 0), (0.04, 0.7, 1.0), DARK_WOOD, tag="scene", collider=False),
    part("Picture", "box", (0.025, 0, 0), (0.01, 0.6, 0.9), PAINT, tag="combustible", collider=False),
])
ceiling_lamp = group("CeilingLamp", (0, H - 0.05, 0), [
    part("Shade", "Furniture.glb#Shade", (0, -0.12, 0), (0.45, 0.25, 0.45), LAMPSHADE, collider=False),
])
room = room_shell + [window, door, bed, nightstand, wardrobe, desk, chair, shelf, boxes, rug, plant, painting,
                     ceiling_lamp] + lights()
write_room("Bedroom", room)
