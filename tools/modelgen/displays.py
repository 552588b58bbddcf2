# Writes the display models that the shop and the unlock panel show through the model camera
# (assets/ModelPrefab/Darts.json and the miniature rooms Bedroom, Kitchen and LivingRoom) and the
# shop scene that shows the weapon collection (assets/Scenes/ShopScene.json).
# Run: python3 tools/modelgen/displays.py
import json, os
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
MODEL_LAYER = 14  # the model camera draws this layer only

def mat(color, smooth=0.25, glow=0.2):
    # A little of its own colour as emission keeps the small models readable under one light.
    return {"color": list(color) + [1], "smoothness": smooth, "emission": [c * glow for c in color] + [1]}

def part(name, mesh, pos, scale, material, rot=(0, 0, 0), layer=MODEL_LAYER, shadows=True):
    renderer = {"type": "MeshRenderer", "mesh": "primitive:" + mesh, "materials": [material]}
    if not shadows: renderer["castShadows"] = False
    return {"name": name, "layer": layer, "position": list(pos), "rotation": list(rot), "scale": list(scale),
            "components": [renderer]}

def group(name, pos, children, rot=(0, 0, 0), scale=(1, 1, 1), layer=MODEL_LAYER):
    return {"name": name, "layer": layer, "position": list(pos), "rotation": list(rot), "scale": list(scale),
            "children": children}

def write(path, document):
    with open(os.path.join(ROOT, "assets", path + ".json"), "w") as f:
        json.dump(document, f, indent=1)
        f.write("\n")

# ---- the dart of assets/Models/Weapons.glb (tools/art/weapons.py): it stands along y, and lies
# along x here, tilted as if in flight ----
STEEL = mat((0.82, 0.84, 0.88), 0.9, 0.15)
SHAFT = mat((0.95, 0.75, 0.15), 0.5)
FLIGHT = mat((0.9, 0.15, 0.12), 0.2, 0.3)

def dart():
    model = {"name": "Model", "layer": MODEL_LAYER, "position": [0, 0, 0], "rotation": [0, 0, -90], "scale": [1, 1, 1],
             "components": [{"type": "MeshRenderer", "mesh": "Models/Weapons.glb#Dart",
                             "materials": [STEEL, FLIGHT, SHAFT]}]}
    return group("Darts", (0, 0, 0), [group("Dart", (0, 0, 0), [model], rot=(0, 0, 30))])

# ---- miniature rooms: a floor and two walls (back and one side) open towards the camera ----
# The model camera looks at the local -z side from +z; the walls stand at -z and +x.
S = 0.26   # floor side
WH = 0.15  # wall height
T = 0.008  # floor and wall thickness

def diorama(name, floor, wall, side_wall, furniture):
    h = S / 2
    return group(name, (0, 0, 0), [
        group("Room", (-0.02, -0.02, 0), [
            part("Floor", "cube", (0, -T / 2, 0), (S, T, S), floor),
            part("WallBack", "cube", (0, WH / 2, -h - T / 2), (S + 2 * T, WH, T), wall),
            part("WallSide", "cube", (h + T / 2, WH / 2, 0), (T, WH, S), side_wall),
            group("Furniture", (0, 0, 0), furniture),
        ]),
    ], scale=(0.5, 0.5, 0.5))  # authored at 1:16, shown at 1:32 to fit the model camera's view

def box(name, pos, size, material, rot=(0, 0, 0)):
    # pos is the centre of the box's base, on the floor
    return part(name, "cube", (pos[0], pos[1] + size[1] / 2, pos[2]), size, material, rot)

WOOD = mat((0.6, 0.42, 0.26), 0.35)
DARK_WOOD = mat((0.38, 0.25, 0.15), 0.4)
LIGHT_WOOD = mat((0.8, 0.66, 0.48), 0.3)
WHITE = mat((0.93, 0.93, 0.9), 0.15)
METAL = mat((0.72, 0.74, 0.78), 0.8)
BLACK = mat((0.12, 0.12, 0.14), 0.6, 0.05)
GREEN = mat((0.28, 0.58, 0.3), 0.2)
POT = mat((0.78, 0.42, 0.26), 0.3)

def plant(name, pos, height=0.05):
    x, y, z = pos
    return group(name, (x, y, z), [
        part("Pot", "cylinder", (0, 0.01, 0), (0.022, 0.01, 0.022), POT),
        part("Leaves", "sphere", (0, 0.02 + height / 2, 0), (0.04, height, 0.04), GREEN),
    ])

def bedroom():
    blanket = mat((0.3, 0.45, 0.72), 0.1)
    rug = mat((0.6, 0.7, 0.82), 0.05)  # the room's pale floor and light rug
    return diorama("Bedroom", mat((0.74, 0.69, 0.6), 0.45), mat((0.55, 0.68, 0.72), 0.05),
                   mat((0.88, 0.84, 0.76), 0.05), [
        box("Rug", (-0.01, 0, 0.04), (0.12, 0.002, 0.09), rug),
        group("Bed", (-0.03, 0, -0.05), [
            box("Frame", (0, 0, 0), (0.1, 0.025, 0.15), DARK_WOOD),
            box("Headboard", (0, 0, -0.073), (0.1, 0.06, 0.008), DARK_WOOD),
            box("Mattress", (0, 0.025, 0.002), (0.094, 0.014, 0.142), WHITE),
            box("Blanket", (0, 0.036, 0.025), (0.098, 0.008, 0.095), blanket),
            box("Pillow", (0, 0.039, -0.05), (0.07, 0.01, 0.03), WHITE),
        ]),
        group("Nightstand", (0.05, 0, -0.1), [
            box("Body", (0, 0, 0), (0.035, 0.035, 0.03), WOOD),
            part("LampBase", "cylinder", (0, 0.04, 0), (0.006, 0.005, 0.006), METAL),
            part("LampShade", "cylinder", (0, 0.052, 0), (0.018, 0.008, 0.018), mat((1, 0.92, 0.7), 0.1, 0.6)),
        ]),
        group("Wardrobe", (0.1, 0, 0.03), [
            box("Body", (0, 0, 0), (0.04, 0.12, 0.08), WOOD),
            box("DoorLine", (-0.0205, 0.01, 0), (0.002, 0.1, 0.002), DARK_WOOD),
        ]),
        plant("Plant", (-0.1, 0, 0.1)),
        box("Picture", (-0.05, 0.07, -0.128), (0.05, 0.035, 0.003), mat((0.3, 0.5, 0.75), 0.3, 0.3)),
    ])

def kitchen():
    tiles = mat((0.85, 0.85, 0.82), 0.3)
    counter_top = mat((0.3, 0.3, 0.33), 0.6, 0.1)
    cabinet = mat((0.45, 0.62, 0.55), 0.3)
    fridge = mat((0.9, 0.92, 0.94), 0.6)
    return diorama("Kitchen", mat((0.7, 0.7, 0.66), 0.4), mat((0.95, 0.9, 0.78), 0.05), tiles, [
        group("Counter", (-0.02, 0, -0.11), [
            box("Cabinets", (0, 0, 0), (0.16, 0.05, 0.04), cabinet),
            box("Top", (0, 0.05, 0.002), (0.164, 0.006, 0.044), counter_top),
            box("Sink", (-0.03, 0.0535, 0.002), (0.04, 0.002, 0.026), METAL),
            part("Tap", "cylinder", (-0.03, 0.065, -0.015), (0.003, 0.01, 0.003), METAL),
            box("Stove", (0.04, 0.0535, 0.002), (0.045, 0.002, 0.032), BLACK),
            box("WallCabinet", (0, 0.09, -0.005), (0.12, 0.035, 0.03), cabinet),
        ]),
        group("Fridge", (0.1, 0, -0.1), [
            box("Body", (0, 0, 0), (0.045, 0.13, 0.05), fridge),
            box("Split", (0, 0.085, 0.0255), (0.045, 0.002, 0.002), METAL),
            box("HandleTop", (-0.015, 0.1, 0.027), (0.003, 0.02, 0.004), METAL),
            box("HandleBottom", (-0.015, 0.05, 0.027), (0.003, 0.03, 0.004), METAL),
        ]),
        group("Table", (-0.02, 0, 0.05), [
            part("Top", "cylinder", (0, 0.04, 0), (0.07, 0.003, 0.07), LIGHT_WOOD),
            part("Leg", "cylinder", (0, 0.02, 0), (0.006, 0.02, 0.006), DARK_WOOD),
            part("Bowl", "sphere", (0, 0.046, 0), (0.025, 0.01, 0.025), mat((0.95, 0.55, 0.15), 0.3, 0.3)),
        ]),
        group("Stool", (0.06, 0, 0.07), [
            part("Seat", "cylinder", (0, 0.03, 0), (0.025, 0.003, 0.025), DARK_WOOD),
            part("Leg", "cylinder", (0, 0.015, 0), (0.004, 0.015, 0.004), METAL),
        ]),
        plant("Plant", (0.1, 0, 0.1), 0.04),
    ])

def living_room():
    sofa = mat((0.92, 0.55, 0.12), 0.15)
    cushion = mat((0.98, 0.85, 0.5), 0.1)
    rug = mat((0.35, 0.4, 0.6), 0.05)
    return diorama("LivingRoom", mat((0.55, 0.4, 0.28), 0.45), mat((0.78, 0.86, 0.72), 0.05),
                   mat((0.9, 0.86, 0.8), 0.05), [
        box("Rug", (-0.01, 0, 0.01), (0.14, 0.002, 0.1), rug),
        group("Sofa", (-0.02, 0, -0.095), [
            box("Seat", (0, 0, 0), (0.13, 0.025, 0.05), sofa),
            box("Back", (0, 0, -0.02), (0.13, 0.055, 0.012), sofa),
            box("ArmLeft", (-0.062, 0, 0), (0.012, 0.04, 0.05), sofa),
            box("ArmRight", (0.062, 0, 0), (0.012, 0.04, 0.05), sofa),
            box("Cushion", (-0.03, 0.025, -0.008), (0.03, 0.025, 0.008), cushion, (-10, 0, 0)),
        ]),
        group("CoffeeTable", (-0.015, 0, 0.02), [
            box("Top", (0, 0.022, 0), (0.07, 0.005, 0.04), LIGHT_WOOD),
            *[box("Leg%d" % i, (x, 0, z), (0.004, 0.022, 0.004), DARK_WOOD)
              for i, (x, z) in enumerate(((-0.03, -0.015), (0.03, -0.015), (-0.03, 0.015), (0.03, 0.015)))],
            box("Book", (0.01, 0.027, 0), (0.02, 0.004, 0.015), mat((0.75, 0.15, 0.18), 0.2, 0.3)),
        ]),
        group("TvStand", (0.11, 0, 0.02), [
            box("Cabinet", (0, 0, 0), (0.03, 0.03, 0.1), DARK_WOOD),
            box("Screen", (-0.004, 0.03, 0), (0.004, 0.05, 0.085), BLACK),
            box("Foot", (0, 0.03, 0), (0.012, 0.004, 0.02), BLACK),
        ]),
        group("FloorLamp", (-0.105, 0, -0.105), [
            part("Pole", "cylinder", (0, 0.05, 0), (0.003, 0.05, 0.003), METAL),
            part("Shade", "cylinder", (0, 0.105, 0), (0.022, 0.012, 0.022), mat((1, 0.93, 0.75), 0.1, 0.6)),
        ]),
        plant("Plant", (-0.1, 0, 0.1), 0.06),
        box("Shelf", (0.03, 0.09, -0.125), (0.07, 0.004, 0.02), WOOD),
    ])

# ---- the shop scene: the darts on a pedestal in a small showroom, a title and a way back ----
def rect(anchor, pos, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}

def label(name, anchor, pos, size, text_id, font_size, color="#ffffff"):
    # The label shows the string table's entry text_id (assets/Strings) in the player's language.
    return {"name": name, "components": [
        rect(anchor, pos, size),
        {"type": "Text", "text": "", "textId": text_id, "fontSize": font_size, "color": color, "alignment": "MiddleCenter",
         "raycastTarget": False, "horizontalOverflow": "Overflow"}]}

def shop_scene():
    floor = mat((0.42, 0.28, 0.18), 0.45, 0.15)
    wall = mat((0.22, 0.3, 0.42), 0.05, 0.25)
    side_wall = mat((0.3, 0.38, 0.5), 0.05, 0.25)
    marble = mat((0.92, 0.9, 0.86), 0.6, 0.2)
    gold = mat((0.95, 0.75, 0.3), 0.8, 0.25)
    velvet = mat((0.6, 0.1, 0.16), 0.1, 0.25)
    board_rings = [((0.16, 0.01, 0.16), BLACK), ((0.14, 0.012, 0.14), mat((0.9, 0.85, 0.7), 0.1)),
                   ((0.1, 0.014, 0.1), mat((0.15, 0.5, 0.25), 0.1)), ((0.07, 0.016, 0.07), mat((0.9, 0.85, 0.7), 0.1)),
                   ((0.03, 0.018, 0.03), mat((0.8, 0.12, 0.12), 0.1, 0.3)), ((0.012, 0.02, 0.012), BLACK)]
    showroom = group("Showroom", (0, 0, 0), [
        part("Floor", "cube", (0, -0.05, 0.5), (4, 0.1, 4), floor, layer=0),
        # the shell casts no shadow, so that the key light reaches in
        part("WallBack", "cube", (0, 1.5, 1.45), (4, 3, 0.1), wall, layer=0, shadows=False),
        part("WallLeft", "cube", (-1.3, 1.5, 0.5), (0.1, 3, 4), side_wall, layer=0, shadows=False),
        part("WallRight", "cube", (1.3, 1.5, 0.5), (0.1, 3, 4), side_wall, layer=0, shadows=False),
        group("Pedestal", (0, 0, 0.5), [
            part("Base", "cylinder", (0, 0.04, 0), (0.5, 0.04, 0.5), gold, layer=0),
            part("Column", "cylinder", (0, 0.45, 0), (0.36, 0.42, 0.36), marble, layer=0),
            part("Top", "cylinder", (0, 0.885, 0), (0.46, 0.025, 0.46), gold, layer=0),
            part("Cushion", "cylinder", (0, 0.925, 0), (0.38, 0.02, 0.38), velvet, layer=0),
        ], layer=0),
        group("Dartboard", (0.62, 1.45, 1.39), [
            part("Ring%d" % i, "cylinder", (0, 0, -y), (d * 2.6, y, d * 2.6), m, layer=0)
            for i, ((d, y, _), m) in enumerate(board_rings)
        ], rot=(-90, 0, 0), layer=0),
        group("Stool", (-0.62, 0, 1.0), [
            part("Seat", "cylinder", (0, 0.6, 0), (0.3, 0.03, 0.3), velvet, layer=0),
            part("Leg", "cylinder", (0, 0.3, 0), (0.04, 0.3, 0.04), METAL, layer=0),
            part("Foot", "cylinder", (0, 0.01, 0), (0.22, 0.01, 0.22), METAL, layer=0),
        ], layer=0),
    ], layer=0)
    canvas = {"name": "Canvas", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
         "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
        # expand, as the play canvas: the portrait layout stays whole in a landscape window
        {"type": "Canvas", "referenceResolution": [720, 1280], "matchWidthOrHeight": 0.5, "expand": True,
         "sortingOrder": 0},
        {"type": "SceneLink", "sceneName": "PlayScene"}, {"type": "AccessibilityLook"}],
        "children": [
            label("Title", (0.5, 1), (0, -130), (640, 100), "shopscene.title", 84),
            label("Subtitle", (0.5, 1), (0, -215), (640, 60), "shopscene.subtitle", 40, "#ffe27a"),
            {"name": "NamePlate", "components": [rect((0.5, 0), (0, 360), (300, 84)),
                                                 {"type": "Image", "sprite": "UISprites/toast", "raycastTarget": False}],
             "children": [label("Name", (0.5, 0.5), (0, 0), (300, 84), "shopscene.darts", 48)]},
            {"name": "BackButton", "components": [
                rect((0.5, 0), (0, 170), (340, 140)),
                {"type": "Image", "sprite": "UISprites/button_orange"},
                {"type": "Button", "onClick": [{"target": "Canvas", "component": "SceneLink", "method": "Load"}]}],
             "children": [label("Label", (0.5, 0.5), (0, 0), (340, 140), "shopscene.back", 56)]},
        ]}
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.7, -2.4], "rotation": [14, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 45, "nearClipPlane": 0.05, "farClipPlane": 20,
                         "backgroundColor": [0.12, 0.15, 0.22, 1]},
                        {"type": "AudioListener"}]},
        {"name": "KeyLight", "rotation": [48, 25, 0],
         "components": [{"type": "Light", "color": [1, 0.95, 0.86, 1], "intensity": 0.9, "shadows": "Soft"}]},
        {"name": "FillLight", "rotation": [25, -150, 0],
         "components": [{"type": "Light", "color": [0.75, 0.8, 0.95, 1], "intensity": 0.35}]},
        showroom,
        # The display model keeps its model layer; the scene's camera draws every layer.
        {"prefab": "ModelPrefab/Darts", "name": "Darts", "position": [0, 1.2, 0.5], "rotation": [0, 160, 0],
         "scale": [3.8, 3.8, 3.8]},
        canvas,
    ]}

write("ModelPrefab/Darts", dart())
write("ModelPrefab/Bedroom", bedroom())
write("ModelPrefab/Kitchen", kitchen())
write("ModelPrefab/LivingRoom", living_room())
write("Scenes/ShopScene", shop_scene())
