#!/usr/bin/env python3
"""Writes the creature templates, their animation controllers and effects into assets/.

Bodies are the parts of the models tools/art/creatures.py makes (assets/Models/<Kind>.glb, one
node per part, in the part's own frame); legs are child objects that the animator swings.
Run from the project root: python3 tools/creature_templates.py
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

LAYER_SPIDER = 10
DISPLAY_SCALE = 4  # display models stand a couple of metres from the model camera
WHITE_FLASH = {"color": [1, 1, 1, 1], "lit": False}
BURNT = {"color": [0.07, 0.055, 0.05, 1], "smoothness": 0.05, "emission": [0.09, 0.025, 0.0, 1]}


def mat(r, g, b, smooth=0.25, **extra):
    m = {"color": [r, g, b, 1], "smoothness": smooth}
    m.update(extra)
    return m


# A pale warm edge around every creature's silhouette, so that a dark spider on dark tiles or a
# brown cockroach on a wooden floor still reads at the far wall.
RIM = [1.0, 0.92, 0.72, 1]


def body_mat(r, g, b, smooth=0.25):
    return mat(r, g, b, smooth, rim=RIM)


def renderer(mesh, materials, skinned=False):
    """`mesh` is "Kind#Node" (a part of assets/Models/Kind.glb) or a primitive's name."""
    return {"type": "SkinnedMeshRenderer" if skinned else "MeshRenderer",
            "mesh": "Models/" + mesh.replace("#", ".glb#") if "#" in mesh else "primitive:" + mesh,
            "materials": materials if isinstance(materials, list) else [materials]}


def part(name, mesh, material, position, scale=(1, 1, 1), rotation=(0, 0, 0), skinned=False, children=None):
    o = {"name": name, "position": list(position), "rotation": list(rotation), "scale": list(scale),
         "components": [renderer(mesh, material, skinned)]}
    if children:
        o["children"] = children
    return o


def pivot(name, position, rotation=(0, 0, 0), children=None):
    o = {"name": name, "position": list(position), "rotation": list(rotation)}
    if children:
        o["children"] = children
    return o


def leg(kind, name, side, x, z, yaw, length, thick, material, height):
    """A hip pivot with an upper segment rising outwards and a lower one reaching the floor from
    the knee; the animator swings the hip about y and lifts the knee about z."""
    s = 1 if side == "R" else -1
    up, down = math.radians(35), math.radians(62)
    knee = (s * length * math.cos(up), length * math.sin(up))
    lower = (height + knee[1]) / math.sin(down)
    # The model's segments run along their y axis, as long as the leg's, the shin's foot at -y.
    upper = part("Upper", kind + "#LegUpper", material, (knee[0] / 2, knee[1] / 2, 0),
                 rotation=(0, 0, -s * (90 - math.degrees(up))))
    shin = part("Lower", kind + "#LegLower", material,
                (s * lower / 2 * math.cos(down), -lower / 2 * math.sin(down), 0),
                rotation=(0, 0, -s * (90 + math.degrees(down))))
    return pivot(name, (s * x, 0, z), (0, s * yaw, 0),
                 [upper, pivot("Knee", (round(knee[0], 4), round(knee[1], 4), 0), children=[shin])])


def blood_point(name, position):
    return {"name": name, "position": list(position),
            "components": [{"type": "Effect", "effectPrefab": {"asset": "ModelPrefab/Effects/Blood"}}]}


def colliders(size, center):
    # A solid box that rests on surfaces and a slightly larger trigger that shots hit; the trigger
    # is switched off at death so the corpse stops catching projectiles.
    return [{"type": "BoxCollider", "center": list(center), "size": list(size)},
            {"type": "BoxCollider", "center": list(center), "size": [v * 1.3 for v in size], "isTrigger": True}]


def creature(name, body, legs_names, speeds, size, center, bloods, controller):
    comps = [
        dict({"type": "Worm", "deathMaterial": WHITE_FLASH, "burntMaterial": BURNT,
              "dismemberEffect": {"asset": "ModelPrefab/Effects/Dismember"}, "isFireDeath": False}, **speeds),
        {"type": "Rigidbody", "mass": 0.05, "angularDrag": 5},
        {"type": "Animator", "controller": controller},
    ] + colliders(size, center)
    return {"name": name, "tag": "worm", "layer": LAYER_SPIDER, "components": comps,
            "children": [body] + bloods}


# ---- animation ----

def swing_clip(legs, length, swing, lift, extra=None):
    """Alternating tripod / tetrapod gait: neighbouring legs swing in opposite phase."""
    curves = []
    for path, phase in legs:
        def keys(amp, ph):
            n = 4
            return [[length * k / n, round(amp * math.sin(2 * math.pi * (k / n) + ph), 3)] for k in range(n + 1)]
        curves.append({"path": path, "property": "localEulerAngles.y", "keys": offset(keys(swing, phase), base_yaw(path))})
        right = "R" in path.split("/")[-1]
        curves.append({"path": path + "/Knee", "property": "localEulerAngles.z",
                       "keys": keys(lift if right else -lift, phase + math.pi / 2)})
    if extra:
        curves += extra
    return {"length": length, "curves": curves}


BASE_YAWS = {}


def base_yaw(path):
    return BASE_YAWS.get(path, 0)


def offset(keys, base):
    return [[t, round(v + base, 3)] for t, v in keys]


def pose_clip(legs, length, curl, extra=None):
    """Legs fold in and stay folded."""
    curves = []
    for path, _ in legs:
        right = "R" in path.split("/")[-1]
        curves.append({"path": path + "/Knee", "property": "localEulerAngles.z",
                       "keys": [[0, 0], [length, curl if right else -curl]]})
    if extra:
        curves += extra
    return {"length": length, "curves": curves}


def controller(legs, walk_len, swing, lift, body_path, extra_walk=None):
    bob = [{"path": body_path, "property": "localPosition.y",
            "keys": [[0, 0], [walk_len / 2, 0.006], [walk_len, 0]]}]
    idle = [{"path": body_path, "property": "localPosition.y",
             "keys": [[0, 0], [0.6, 0.004], [1.2, 0]]}]
    flip = [{"path": body_path, "property": "localEulerAngles.z", "keys": [[0, 0], [0.4, 180]]},
            {"path": body_path, "property": "localPosition.y", "keys": [[0, 0], [0.4, 0.06]]}]
    clips = {
        "Idle": {"length": 1.2, "curves": idle},
        "Walk": swing_clip(legs, walk_len, swing, lift, bob + (extra_walk or [])),
        "Death": pose_clip(legs, 0.35, 60),
        "Death_Fire": pose_clip(legs, 0.25, 80, flip),
    }
    params = [{"name": n, "type": "Bool"} for n in ("Idle", "Walk", "Run", "Death", "Death_Fire")]
    def to(state, param):
        return {"to": state, "conditions": [{"parameter": param}]}
    states = [
        {"name": "Idle", "clip": "Idle", "transitions": [to("Walk", "Walk"), to("Run", "Run")]},
        {"name": "Walk", "clip": "Walk", "transitions": [to("Idle", "Idle"), to("Run", "Run")]},
        {"name": "Run", "clip": "Walk", "speed": 2.2, "transitions": [to("Idle", "Idle"), to("Walk", "Walk")]},
        {"name": "Walk_Show", "clip": "Walk", "speed": 0.8},
        {"name": "walk", "clip": "Walk"},
        {"name": "Death", "clip": "Death", "loop": False},
        {"name": "Death_Fire", "clip": "Death_Fire", "loop": False},
    ]
    return {"parameters": params, "defaultState": "Idle", "clips": clips, "states": states,
            "anyStateTransitions": [to("Death", "Death"), to("Death_Fire", "Death_Fire")]}


# ---- the three kinds ----

def spider():
    dark = body_mat(0.12, 0.1, 0.1, 0.35)
    skin = body_mat(0.22, 0.17, 0.14, 0.3)
    mark = body_mat(0.62, 0.16, 0.08, 0.4)
    legs, paths = [], []
    for i, (z, yaw) in enumerate([(0.05, -35), (0.02, -10), (-0.02, 12), (-0.05, 35)]):
        for side in "LR":
            name = f"Leg{side}{i + 1}"
            legs.append(leg("Spider", name, side, 0.045, z, yaw, 0.08, 0.016, dark, 0.07))
            BASE_YAWS["Body/" + name] = (1 if side == "R" else -1) * yaw
            paths.append(("Body/" + name, (i + (side == "R")) % 2 * math.pi))
    body = pivot("Body", (0, 0.07, 0), children=[
        part("Abdomen", "Spider#Abdomen", [skin, mark], (0, 0.01, -0.07), skinned=True),
        part("Head", "Spider#Head", dark, (0, 0, 0.04)),
        part("Eyes", "Spider#Eyes", body_mat(0.6, 0.05, 0.05, 0.9), (0, 0, 0)),
    ] + legs)
    t = creature("Spider", body, paths, {"walkSpeed": 0.5, "runSpeed": 1.0},
                 (0.26, 0.12, 0.28), (0, 0.07, -0.02),
                 [blood_point("BloodPoint", (0, 0.02, -0.03))], "Anim/Spider")
    return t, controller(paths, 0.5, 14, 12, "Body")


def cockroach():
    shell = body_mat(0.36, 0.2, 0.08, 0.7)
    dark = body_mat(0.2, 0.11, 0.05, 0.4)
    legs, paths = [], []
    for i, (z, yaw) in enumerate([(0.04, -30), (0.0, 0), (-0.04, 30)]):
        for side in "LR":
            name = f"Leg{side}{i + 1}"
            legs.append(leg("Cockroach", name, side, 0.035, z, yaw, 0.05, 0.01, dark, 0.04))
            BASE_YAWS["Body/" + name] = (1 if side == "R" else -1) * yaw
            paths.append(("Body/" + name, (i + (side == "R")) % 2 * math.pi))
    antennae = [
        part("AntennaL", "Cockroach#Antenna", dark, (-0.02, 0.01, 0.13), rotation=(70, -20, 0)),
        part("AntennaR", "Cockroach#Antenna", dark, (0.02, 0.01, 0.13), rotation=(70, 20, 0)),
    ]
    body = pivot("Body", (0, 0.04, 0), children=[
        part("Shell", "Cockroach#Shell", [shell, dark, body_mat(0.72, 0.55, 0.3, 0.5)], (0, 0.005, -0.02), skinned=True),
        part("Head", "Cockroach#Head", dark, (0, 0, 0.075)),
    ] + antennae + legs)
    wiggle = [{"path": "Body/AntennaL", "property": "localEulerAngles.y", "keys": [[0, -20], [0.2, -35], [0.4, -20]]},
              {"path": "Body/AntennaR", "property": "localEulerAngles.y", "keys": [[0, 20], [0.2, 35], [0.4, 20]]}]
    t = creature("Cockroach", body, paths, {"walkSpeed": 0.7, "runSpeed": 1.4},
                 (0.14, 0.07, 0.22), (0, 0.04, 0), [blood_point("BloodPoint", (0, 0.02, 0))], "Anim/Cockroach")
    return t, controller(paths, 0.4, 18, 10, "Body", wiggle)


def scorpion():
    shell = body_mat(0.55, 0.42, 0.2, 0.45)
    dark = body_mat(0.35, 0.25, 0.1, 0.4)
    legs, paths = [], []
    for i, (z, yaw) in enumerate([(0.02, -20), (-0.01, 0), (-0.04, 15), (-0.07, 30)]):
        for side in "LR":
            name = f"Leg{side}{i + 1}"
            legs.append(leg("Scorpion", name, side, 0.04, z, yaw, 0.055, 0.013, dark, 0.045))
            BASE_YAWS["Body/" + name] = (1 if side == "R" else -1) * yaw
            paths.append(("Body/" + name, (i + (side == "R")) % 2 * math.pi))
    claws = []
    for side, s in (("L", -1), ("R", 1)):
        claws.append(pivot(f"Arm{side}", (s * 0.035, 0, 0.06), (0, s * 25, 0), [
            part("Forearm", "Scorpion#Forearm", shell, (0, 0, 0.04), rotation=(90, 0, 0)),
            part("Pincer", "Scorpion#Pincer", shell, (0, 0, 0.09)),
        ]))
    # The tail: each segment a child of the one before, curling up over the back.
    tail = None
    for i in reversed(range(5)):
        seg = pivot(f"Tail{i + 1}", (0, 0.01 if i == 0 else 0, -0.07 if i == 0 else -0.036), (30 if i else 15, 0, 0),
                    [part("Segment", "Scorpion#TailSegment", shell, (0, 0, -0.02), (0.042 - i * 0.004, 0.036, 0.05))]
                    + ([tail] if tail else [part("Sting", "Scorpion#Sting", body_mat(0.15, 0.1, 0.05), (0, -0.012, -0.045),
                                                 rotation=(-50, 0, 0))]))
        tail = seg
    body = pivot("Body", (0, 0.045, 0), children=[
        part("Carapace", "Scorpion#Carapace", shell, (0, 0, -0.01), skinned=True),
        part("Head", "Scorpion#Head", dark, (0, 0, 0.06)),
        tail,
    ] + claws + legs)
    sway = [{"path": "Body/Tail1", "property": "localEulerAngles.y", "keys": [[0, -6], [0.35, 6], [0.7, -6]]},
            {"path": "Body/ArmL", "property": "localEulerAngles.y", "keys": [[0, -25], [0.35, -15], [0.7, -25]]},
            {"path": "Body/ArmR", "property": "localEulerAngles.y", "keys": [[0, 25], [0.35, 15], [0.7, 25]]}]
    t = creature("Scorpion", body, paths, {"walkSpeed": 0.4, "runSpeed": 0.9},
                 (0.16, 0.08, 0.3), (0, 0.045, -0.02), [blood_point("BloodPoint", (0, 0.02, 0))], "Anim/Scorpion")
    return t, controller(paths, 0.7, 12, 10, "Body", sway)


def hidden_spider(template):
    t = json.loads(json.dumps(template))
    t["name"] = "HiddenSpider"
    t["components"][0]["type"] = "HiddenSpider"
    return t


def wall_spider(template):
    """The decorative spider of the wall track: no body physics, it only walks."""
    t = json.loads(json.dumps(template))
    t["name"] = "WallSpider"
    t["tag"] = "Untagged"
    t["components"] = [{"type": "SpiderMoveOnParent", "positionSpeed": 0.25, "rotationSpeed": 6},
                       {"type": "Animator", "controller": template["components"][2]["controller"]}]
    t["children"] = t["children"][:1]
    return t


def display(template, name, skin=None, scale=DISPLAY_SCALE):
    """What the manual and reward panels show: the body and its animator, nothing that acts."""
    t = json.loads(json.dumps(template))
    t["name"] = name
    t["tag"] = "Untagged"
    t["scale"] = [scale, scale, scale]
    t["components"] = [c for c in t["components"] if c["type"] == "Animator"]
    t["children"] = t["children"][:1]
    if skin:
        def reskin(o):
            for c in o.get("components", []):
                if c["type"] == "SkinnedMeshRenderer":
                    c["materials"] = [skin]
                    return True
            return any(reskin(k) for k in o.get("children", []))
        reskin(t)
    return t


# ---- effects and holders ----

def blood():
    red = mat(0.45, 0.02, 0.02, 0.8)
    return {"name": "Blood", "children": [
        part("Pool", "cylinder", red, (0, 0.002, 0), (0.16, 0.002, 0.13)),
        part("Drop1", "sphere", red, (0.07, 0.004, 0.05), (0.03, 0.006, 0.03)),
        part("Drop2", "sphere", red, (-0.06, 0.004, -0.06), (0.025, 0.006, 0.02)),
    ]}


def dismember():
    chunk_mat = mat(0.2, 0.12, 0.08, 0.3)
    red = mat(0.5, 0.03, 0.03, 0.8)
    chunks = []
    for i, (x, y, z) in enumerate([(0.03, 0.02, 0), (-0.03, 0.03, 0.02), (0, 0.04, -0.03), (0.02, 0.05, 0.03),
                                   (-0.02, 0.02, -0.02), (0.04, 0.03, -0.01)]):
        chunks.append({"name": f"Chunk{i + 1}", "position": [x, y, z], "rotation": [i * 40, i * 25, 0],
                       "scale": [0.025, 0.02, 0.03],
                       "components": [renderer("cube", red if i % 2 else chunk_mat),
                                      {"type": "Rigidbody", "mass": 0.01},
                                      {"type": "BoxCollider"}]})
    return {"name": "Dismember", "children": chunks}


BIG_SKINS = {"Spider": body_mat(0.42, 0.08, 0.1, 0.45), "Cockroach": body_mat(0.15, 0.28, 0.1, 0.7),
             "Scorpion": body_mat(0.2, 0.2, 0.28, 0.6)}


def worm_manager():
    return {"name": "WormManager", "components": [{
        "type": "WormManager",
        "spiderPrefab": {"asset": "ModelPrefab/Worm/Spider"},
        "cockroachPrefab": {"asset": "ModelPrefab/Worm/Cockroach"},
        "scorpionPerfab": {"asset": "ModelPrefab/Worm/Scorpion"},
        "spiderBigMaterial": BIG_SKINS["Spider"],
        "cockroachBigMaterial": BIG_SKINS["Cockroach"],
        "scorpionMaterial": BIG_SKINS["Scorpion"],
    }]}


def write(path, doc):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    for make, name in ((spider, "Spider"), (cockroach, "Cockroach"), (scorpion, "Scorpion")):
        template, ctrl = make()
        write(f"ModelPrefab/Worm/{name}.json", template)
        write(f"Anim/{name}.controller.json", ctrl)
        write(f"ModelPrefab/{name}.json", display(template, name))
        write(f"ModelPrefab/{name}Big.json", display(template, name + "Big", BIG_SKINS[name], DISPLAY_SCALE * 1.5))
        if name == "Spider":
            write("ModelPrefab/Worm/HiddenSpider.json", hidden_spider(template))
            write("ModelPrefab/Worm/WallSpider.json", wall_spider(template))
    write("ModelPrefab/Effects/Blood.json", blood())
    write("ModelPrefab/Effects/Dismember.json", dismember())
    write("Prefabs/WormManager.json", worm_manager())


if __name__ == "__main__":
    main()
