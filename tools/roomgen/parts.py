# The building blocks of the room templates (assets/Rooms/*.json): materials, meshed parts,
# groups, loose props, hiding places, the room shell and its lights.
import json, os
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

SCENE_LAYER, WALL_LAYER = 9, 8
OUTLINE_COLOR = [1, 0.85, 0.2, 1]

def mat(color, smooth=0.2, emission=None, transparent=False):
    m = {"color": color, "smoothness": smooth}
    # A little of its own colour as emission stands in for the light bounced around the room.
    m["emission"] = emission or [c * 0.22 for c in color[:3]] + [1]
    if transparent: m["transparent"] = True
    return m

def part(name, mesh, pos, scale, material, rot=(0, 0, 0), tag=None, layer=None, collider=True, extra=None,
         children=None, active=True):
    o = {"name": name, "position": list(pos), "rotation": list(rot), "scale": list(scale)}
    if tag: o["tag"] = tag
    if layer is not None: o["layer"] = layer
    if not active: o["active"] = False
    comps = []
    # "Furniture.glb#Pot" names a part of a model of tools/art; other names are primitives. A list of
    # materials gives a model's parts theirs, in its order.
    if mesh: comps.append({"type": "MeshRenderer", "mesh": ("Models/" if "#" in mesh else "primitive:") + mesh,
                           "materials": material if isinstance(material, list) else [material]})
    if collider: comps.append({"type": "BoxCollider"})
    comps += extra or []
    o["components"] = comps
    if children: o["children"] = children
    return o

def group(name, pos, children, rot=(0, 0, 0), tag=None, extra=None):
    o = {"name": name, "position": list(pos), "rotation": list(rot)}
    if tag: o["tag"] = tag
    if extra: o["components"] = extra
    o["children"] = children
    return o

def prop(name, mesh, pos, scale, material, mass=0.5, tag="obstacle", rot=(0, 0, 0), breaks=False):
    extra = [{"type": "Rigidbody", "mass": mass}]
    # A breakable prop falls apart into a few pieces under a dart or a blast.
    if breaks: extra.append({"type": "Destructible", "piecesPerAxis": 2, "pieceMass": mass / 8})
    return part(name, mesh, pos, scale, material, rot=rot, tag=tag, extra=extra)

def swing(angle, seconds=0.5):
    """The opening animation of a door or lid: its pivot turns by `angle` (x, y, z degrees)."""
    return [{"type": "UIAnimation", "enable": False, "animationType": "LocalRotation", "targetV3": list(angle),
             "animationCurveShow": {"keys": [[0, 0], [seconds, 1]]}}]

def outline(width=3):
    # Layer 0: not drawn until a wave lights the hiding place up.
    return [{"type": "Outline", "outlineLayer": 0, "outlineColor": OUTLINE_COLOR, "outlineWidth": width}]

def shell(W, D, H, floor, ceiling, walls, skirting):
    """Floor, ceiling and the four walls (north +z, south -z, east +x, west -x) of a W x D x H room."""
    hw, hd = W / 2, D / 2
    north, south, east, west = walls
    return [
        # A thick floor: a creature falling fast cannot pass through it in one physics step.
        part("Floor", "box", (0, -0.25, 0), (W, 0.5, D), floor, tag="scene", layer=SCENE_LAYER),
        part("Ceiling", "box", (0, H + 0.05, 0), (W, 0.1, D), ceiling, tag="scene", layer=SCENE_LAYER),
        part("WallNorth", "box", (0, H / 2, hd + 0.05), (W, H, 0.1), north, tag="scene", layer=WALL_LAYER),
        part("WallSouth", "box", (0, H / 2, -hd - 0.05), (W, H, 0.1), south, tag="scene", layer=WALL_LAYER),
        part("WallEast", "box", (hw + 0.05, H / 2, 0), (0.1, H, D), east, tag="scene", layer=WALL_LAYER),
        part("WallWest", "box", (-hw - 0.05, H / 2, 0), (0.1, H, D), west, tag="scene", layer=WALL_LAYER),
        part("Skirting", "box", (0, 0.05, hd - 0.01), (W, 0.1, 0.03), skirting, collider=False),
    ]

def lights(key=0.75, fill=0.45, bounce=0.3):
    # Documents read a component's "type" as its class, so these lights keep the default kind
    # (directional): a warm key light and a cool fill from the other side.
    # No shadows: the walls and the ceiling would keep every key light out of the closed room.
    return [
        {"name": "Sun", "rotation": [50, -30, 0],
         "components": [{"type": "Light", "color": [1, 0.95, 0.86, 1], "intensity": key}]},
        {"name": "Fill", "rotation": [35, 150, 0],
         "components": [{"type": "Light", "color": [0.75, 0.8, 0.95, 1], "intensity": fill}]},
        {"name": "Bounce", "rotation": [-60, 60, 0],
         "components": [{"type": "Light", "color": [0.9, 0.8, 0.65, 1], "intensity": bounce}]},
    ]

def write_room(name, children):
    os.makedirs(os.path.join(ROOT, "assets", "Rooms"), exist_ok=True)
    with open(os.path.join(ROOT, "assets", "Rooms", name + ".json"), "w") as f:
        json.dump({"objects": [{"name": name, "children": children}]}, f, indent=1)
        f.write("\n")
