# Writes the arsenal: the sixteen weapons held in the hand (assets/Prefabs/Arsenal.json, placed
# under the hand by Prefabs/CameraRig), their projectile templates and effects (assets/Prefabs/Arms/),
# the hand's attack animations (assets/Anim/Hand.controller.json), the remote's press
# (assets/Anim/Remote.controller.json), the shop's display models (assets/ModelPrefab/<name>.json,
# except the plain darts of displays.py), the weapon records of assets/game_data.json ("armsDatas")
# and the player's weapon array in assets/Scenes/PlayScene.json.
# Run: python3 tools/modelgen/arsenal.py
import json, math, os, re, sys
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
from grips import FINGER_NAMES, FINGERS, GRIPS, RISE, knuckle  # noqa: E402
MODEL_LAYER = 14
HAND = "CameraRig/CameraYaw/Main Camera/Hand"
ARM = HAND + "/Arm/Arsenal"

# id order: ArmsArray element i holds weapon id i + 1
WEAPONS = ["Darts", "RemoteBomb", "Flamethrower", "Pistol", "Kunai", "Revolver", "Crossbow", "RocketLauncher"]
# How the hand's fingers hold each weapon: a grip of tools/art/grips.py.
GRIP = {"Darts": "Pinch", "Kunai": "Pinch", "Pistol": "Trigger", "Revolver": "Trigger", "Crossbow": "Wrap",
        "RocketLauncher": "Wrap", "Flamethrower": "Wrap", "RemoteBomb": "Bowl"}
SKIN = {"color": [0.93, 0.73, 0.6, 1], "smoothness": 0.2}
KIND = {"Darts": "Darts", "RemoteBomb": "Boomb", "Flamethrower": "Flamethrower", "Pistol": "Pistol",
        "Kunai": "Kunai", "Revolver": "PistolR9", "Crossbow": "Bolt", "RocketLauncher": "RocketLauncher"}

def write(path, document):
    with open(os.path.join(ROOT, "assets", path + ".json"), "w") as f:
        json.dump(document, f, indent=1)
        f.write("\n")

def mat(color, smooth=0.3, glow=0.0, **extra):
    m = {"color": list(color) + [1], "smoothness": smooth}
    if glow: m["emission"] = [c * glow for c in color] + [1]
    m.update(extra)
    return m

def glow_mat(color, alpha=1.0):
    return {"color": list(color) + [alpha], "lit": False, "additive": True, "transparent": True}

def part(name, mesh, pos, scale, material, rot=(0, 0, 0)):
    return {"name": name, "position": list(pos), "rotation": list(rot), "scale": list(scale),
            "components": [{"type": "MeshRenderer", "mesh": "primitive:" + mesh, "materials": [material],
                            "castShadows": False}]}

def group(name, children, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1), **extra):
    g = {"name": name, "position": list(pos), "rotation": list(rot), "scale": list(scale), "children": children}
    g.update(extra)
    return g

def particles(name, pos=(0, 0, 0), rot=(0, 0, 0), color=(1, 0.6, 0.2), **ps):
    system = {"type": "ParticleSystem", "looping": False, "duration": 0.2, "startLifetime": 0.4,
              "startSpeed": 2, "startSize": 0.05, "startColor": list(color) + [1], "rateOverTime": 0,
              "simulationSpace": "World"}
    system.update(ps)
    return {"name": name, "position": list(pos), "rotation": list(rot),
            "components": [system, {"type": "ParticleSystemRenderer", "material": glow_mat(color)}]}

# ---- materials: the plain weapons in steel, wood and paint; the epic ones darker, with gold trim ----
class Look:
    def __init__(self, senior):
        gold = (1.0, 0.78, 0.25)
        self.senior = senior
        self.gold = mat(gold, 0.9, 0.25)
        self.steel = mat((0.3, 0.31, 0.36), 0.9) if senior else mat((0.72, 0.74, 0.78), 0.85)
        self.dark = mat((0.1, 0.09, 0.11), 0.7) if senior else mat((0.18, 0.19, 0.22), 0.6)
        self.wood = mat((0.35, 0.12, 0.45), 0.5, 0.1) if senior else mat((0.45, 0.27, 0.13), 0.3)
        self.paint = mat((0.45, 0.1, 0.5), 0.6, 0.15) if senior else mat((0.85, 0.15, 0.12), 0.4)
        self.accent = mat(gold, 0.8, 0.3) if senior else mat((0.95, 0.85, 0.2), 0.4)
        self.olive = mat((0.16, 0.17, 0.2), 0.7) if senior else mat((0.33, 0.42, 0.18), 0.3)

# ---- models: parts of assets/Models/Weapons.glb (tools/art/weapons.py), pointing along +z, each
# node's material slots in the order that script gives them ----
def model(name, node, materials, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1)):
    return {"name": name, "position": list(pos), "rotation": list(rot), "scale": list(scale),
            "components": [{"type": "MeshRenderer", "mesh": "Models/Weapons.glb#" + node, "materials": materials,
                            "castShadows": False}]}

def trimmed(l, node, parts):
    # the epic weapons wear their gold trim over the same model
    return parts + ([model("Trim", node + "Trim", [l.gold])] if l.senior else [])

def dart_parts(l):
    return trimmed(l, "Dart", [model("Dart", "Dart", [l.steel, l.paint, l.accent])])

def dart(l):
    return group("Model", [group("Body", dart_parts(l), rot=(90, 0, 0))])

def kunai(l):
    return group("Model", trimmed(l, "Kunai", [model("Kunai", "Kunai", [l.steel, l.wood, l.dark])]))

def pistol(l):
    return group("Model", trimmed(l, "Pistol", [model("Body", "Pistol", [l.dark, l.steel, l.wood])]))

def revolver(l):
    return group("Model", trimmed(l, "Revolver", [model("Frame", "Revolver", [l.steel, l.dark, l.wood])]))

def bolt(l, pos=(0, 0, 0)):
    return model("Bolt", "Bolt", [l.wood, l.steel, l.paint], pos)

def crossbow(l):
    return group("Model", trimmed(l, "Crossbow", [model("Stock", "Crossbow", [l.wood, l.dark, l.accent, l.steel]),
                                                  bolt(l, (0, 0.02, 0.1))]))

def rocket(l, pos=(0, 0, 0)):
    return model("Rocket", "Rocket", [l.paint, l.olive, l.dark], pos)

def rocket_launcher(l):
    return group("Model", trimmed(l, "Launcher", [model("Tube", "Launcher", [l.olive, l.dark]),
                                                  rocket(l, (0, 0.03, 0.2))]))

def bomb(l):
    return group("Bomb", trimmed(l, "Bomb", [
        model("Shell", "Bomb", [l.dark, l.paint, l.steel]),
        part("Light", "sphere", (0, 0.043, 0.0), (0.014, 0.014, 0.014), mat((1, 0.2, 0.1), 0.2, 1.5))]))

RED_BUTTON = mat((0.9, 0.1, 0.08), 0.3, 0.6)

def remote(l):
    return group("RemoteControl", [
        model("Case", "Remote", [l.dark, l.steel, l.accent]),
        group("Button", [model("Cap", "RemoteButton", [RED_BUTTON])], pos=(0, 0.011, -0.01))], active=False)

def flamethrower(l):
    return group("Model", trimmed(l, "Flamethrower", [
        model("Body", "Flamethrower", [l.paint, l.steel, l.dark]),
        part("Pilot", "sphere", (0, 0.02, 0.19), (0.012, 0.012, 0.012), glow_mat((0.3, 0.6, 1.0)))]))

MODELS = {"Darts": dart, "Kunai": kunai, "Pistol": pistol, "Revolver": revolver, "Crossbow": crossbow,
          "RocketLauncher": rocket_launcher, "Flamethrower": flamethrower}

# ---- effects ----
def muzzle_flash(name, size):
    return group(name, [part("Flash", "sphere", (0, 0, 0), (size, size, size * 1.6), glow_mat((1, 0.85, 0.4), 0.9)),
                        particles("Sparks", color=(1, 0.8, 0.3), startSpeed=2.5, startLifetime=0.12,
                                  startSize=size * 0.4, shapeAngle=20, shapeRadius=0.005,
                                  bursts=[{"time": 0, "count": 10}])], active=False)

def effects():
    write("Prefabs/Arms/GunHit", group("GunHit", [
        part("Mark", "cylinder", (0, 0, 0), (0.035, 0.002, 0.035), mat((0.1, 0.09, 0.08), 0.1)),
        particles("Sparks", rot=(-90, 0, 0), color=(1, 0.75, 0.3), startSpeed=1.5, startLifetime=0.25,
                  startSize=0.02, shapeAngle=50, shapeRadius=0.01, gravityModifier=0.5,
                  bursts=[{"time": 0, "count": 14}])]))
    for name, scale in (("Explosion", 1.0), ("ExplosionEpic", 1.4)):
        write("Prefabs/Arms/" + name, group(name, [
            particles("Fireball", color=(1, 0.55, 0.15), shape="Sphere", shapeRadius=0.1 * scale,
                      startSpeed=2.2 * scale, startLifetime=0.5, startSize=0.22 * scale,
                      bursts=[{"time": 0, "count": 50}],
                      colorOverLifetime=[{"time": 0, "color": [1, 1, 0.8, 1]}, {"time": 1, "color": [0.6, 0.1, 0, 0]}]),
            particles("Smoke", color=(0.25, 0.23, 0.22), shape="Sphere", shapeRadius=0.15 * scale,
                      startSpeed=0.6 * scale, startLifetime=1.6, startSize=0.3 * scale, gravityModifier=-0.05,
                      bursts=[{"time": 0.05, "count": 24}],
                      colorOverLifetime=[{"time": 0, "color": [1, 1, 1, 0.8]}, {"time": 1, "color": [1, 1, 1, 0]}]),
            particles("Debris", color=(0.9, 0.4, 0.1), shape="Sphere", shapeRadius=0.05, startSpeed=3.5 * scale,
                      startLifetime=0.7, startSize=0.04, gravityModifier=1, bursts=[{"time": 0, "count": 20}])]))
    fire = dict(looping=True, duration=1, startLifetime=0.6, startSpeed=0.5, rateOverTime=40, shapeAngle=15,
                colorOverLifetime=[{"time": 0, "color": [1, 0.9, 0.5, 1]}, {"time": 1, "color": [0.8, 0.1, 0, 0]}])
    write("Prefabs/Arms/CreatureFire", group("CreatureFire", [
        particles("Flames", rot=(-90, 0, 0), color=(1, 0.5, 0.1), startSize=0.08, shapeRadius=0.05, **fire)]))
    write("Prefabs/Arms/ObjectFire", group("ObjectFire", [
        particles("Flames", rot=(-90, 0, 0), color=(1, 0.5, 0.1), startSize=0.14, shapeRadius=0.15,
                  **dict(fire, rateOverTime=70, startSpeed=0.8, startLifetime=0.9)),
        particles("Smoke", rot=(-90, 0, 0), color=(0.2, 0.2, 0.2), startSize=0.2, shapeRadius=0.1, looping=True,
                  duration=1, startLifetime=1.6, startSpeed=0.6, rateOverTime=12)]))

# ---- projectiles: one template per weapon record ----
def projectile(name, senior):
    l = Look(senior)
    epic = "Epic" if senior else ""
    if name in ("Darts", "Kunai"):
        comp = {"type": "DartsBullet" if name == "Darts" else "KunaiBullet", "speed": 16 if senior else 14,
                "distanceWall": 0.5}
        # the model is the first child of the root's first child; the dart spins about its up axis
        if name == "Darts": body = group("Body", [group("Model", dart_parts(l))], rot=(90, 0, 0))
        else: body = group("Body", [kunai(l)])
        return {"name": name + epic + "Shot", "components": [comp, {"type": "Effect", "effectPrefab": {"asset": "Prefabs/DartHit"}}],
                "children": [body]}
    if name in ("Pistol", "Revolver"):
        tracer = glow_mat((1, 0.9, 0.5) if not senior else (1, 0.75, 0.2))
        return {"name": name + epic + "Shot",
                "components": [{"type": "PistolBullet", "speed": 34, "distanceWall": 0.6 if senior else 0.5,
                                "shootEffect": name + epic + "Shot/MuzzleFlash",
                                "hitEffect": {"asset": "Prefabs/Arms/GunHit"}}],
                "children": [group("Body", [part("Tracer", "capsule", (0, 0, 0), (0.008, 0.03, 0.008), tracer, (90, 0, 0)),
                                            model("Bullet", "Bullet", [mat((0.85, 0.65, 0.3), 0.8)], (0, 0, 0.032))]),
                             muzzle_flash("MuzzleFlash", 0.03)]}
    if name == "Crossbow":
        return {"name": name + epic + "Shot", "components": [{"type": "BoltButton", "speed": 22 if senior else 18,
                                                              "distanceWall": 0.6 if senior else 0.5}],
                "children": [group("Body", [group("Model", [bolt(l)])])]}
    if name == "RocketLauncher":
        return {"name": name + epic + "Shot",
                "components": [{"type": "RocketLauncherBullet", "speed": 14 if senior else 12, "distanceWall": 1.5,
                                "radius": 1.4 if senior else 1.0,
                                "boombEffect": {"asset": "Prefabs/Arms/Explosion" + epic}}],
                "children": [group("Body", [group("Model", [
                    rocket(l), part("Flame", "sphere", (0, 0, -0.09), (0.03, 0.03, 0.07), glow_mat((1, 0.6, 0.2), 0.9))])]),
                    particles("Trail", rot=(0, 180, 0), color=(0.8, 0.8, 0.8), looping=True, duration=1,
                              rateOverTime=40, startSpeed=0.3, startLifetime=0.5, startSize=0.06, shapeAngle=10,
                              shapeRadius=0.01,
                              colorOverLifetime=[{"time": 0, "color": [1, 1, 1, 0.7]}, {"time": 1, "color": [1, 1, 1, 0]}])]}
    if name == "RemoteBomb":
        return {"name": name + epic + "Shot",
                "components": [{"type": "BoombBullet", "speed": 11, "distanceWall": 1.5, "quietTime": 0.2,
                                "radius": 1.4 if senior else 1.0, "force": 14 if senior else 10,
                                "effect": {"asset": "Prefabs/Arms/Explosion" + epic}}],
                "children": [group("Body", [bomb(l)])]}
    if name == "Flamethrower":
        flame = particles("Flame", color=(1, 0.5, 0.12) if not senior else (1, 0.35, 0.6), looping=False,
                          duration=0.3, rateOverTime=90, startSpeed=9 if senior else 8, startLifetime=0.75,
                          startSize=0.12, shapeAngle=7, shapeRadius=0.01, collision=True, maxParticles=200,
                          colorOverLifetime=[{"time": 0, "color": [1, 1, 0.7, 1]}, {"time": 0.6, "color": [1, 0.4, 0.1, 0.8]},
                                             {"time": 1, "color": [0.3, 0.1, 0.05, 0]}])
        flame["components"].append({"type": "FlamethrowerBullet",
                                    "fireEffect": {"asset": "Prefabs/Arms/CreatureFire"},
                                    "fireEffect2": {"asset": "Prefabs/Arms/ObjectFire"}})
        # the emitter is the root's child's child
        return group(name + epic + "Shot", [group("Nozzle", [flame])])
    raise ValueError(name)

# ---- the weapons in the hand ----
# Where the hand holds a model, off the weapon's own point (the shots still leave from that point):
# the pistols' grips stand on the palm, the fingers rising round their front; a dart or kunai lies
# between the index and middle fingers.
HELD = {"Pistol": (0, 0.028, 0), "Revolver": (0, 0.03, 0), "Darts": (-0.018, -0.008, 0.06),
        "Kunai": (-0.018, -0.008, 0.06)}

def weapon(name, senior):
    l = Look(senior)
    full = name + ("Epic" if senior else "")
    path = "Arsenal/" + full  # references inside the template start from its root
    kind = KIND[name]
    comp = {"type": kind, "armsModel": {"asset": "Prefabs/Arms/" + full + "Shot"}}
    cds = {"Darts": 0.35, "Kunai": 0.4, "Pistol": 0.22, "Revolver": 0.45, "Crossbow": 0.5, "RocketLauncher": 0.9,
           "RemoteBomb": 0.5, "Flamethrower": 0.25}
    comp["cd"] = round(cds[name] * (0.8 if senior else 1), 3)
    children = []
    extra_components = []
    if name == "RemoteBomb":
        children = [bomb(l), remote(l),
                    # the detonator: a big red button low in the view that a tap reaches
                    group("BoombButton", [model("Base", "ButtonBase", [l.dark]),
                                          model("Cap", "RemoteButton", [mat((0.95, 0.12, 0.08), 0.4, 0.5)],
                                                (0, 0.01, 0), scale=(2, 2.5, 2))],
                          pos=(-0.26, -0.06, 0.0), rot=(-60, 0, 0), active=False, tag="detonator")]
        children[2]["components"] = [{"type": "BoxCollider", "size": [0.11, 0.04, 0.11]}]
        comp.update({"boomb": path + "/Bomb", "remoteControl": path + "/RemoteControl",
                     "boombButton": path + "/BoombButton", "animatorBoomb": path})
        extra_components.append({"type": "Animator", "controller": "Anim/Remote"})
    else:
        children = [dict(MODELS[name](l), position=list(HELD.get(name, (0, 0, 0))))]
        comp["modle"] = path + "/Model"
        if name in ("Revolver", "RocketLauncher"):
            comp["skinnedMeshRenderers"] = [path + "/Model/" + child["name"] for child in children[0]["children"][:1]]
        if name in ("Pistol", "Crossbow"):
            first = children[0]["children"][0]["name"]
            comp["renderer"] = path + "/Model/" + first
        if name in ("Pistol", "Revolver", "RocketLauncher", "Crossbow"):
            comp["material"] = "Materials/Arms/" + full
        if name == "RocketLauncher":
            children.append(group("MuzzleFlash", [part("Flash", "sphere", (0, 0, 0), (0.09, 0.09, 0.14),
                                                       glow_mat((1, 0.7, 0.3), 0.9)),
                                                  particles("Smoke", color=(0.6, 0.6, 0.6), startSpeed=1,
                                                            startLifetime=0.6, startSize=0.08, shapeAngle=30,
                                                            shapeRadius=0.02, bursts=[{"time": 0, "count": 16}])],
                                  pos=(0, 0.03, 0.3), active=False))
            comp["shootEffect"] = path + "/MuzzleFlash"
    children.append(fingers(GRIP[name]))
    if name in SUPPORT: children.append(support_hand(*SUPPORT[name]))
    return {"name": full, "position": [0, 0.02, 0.04], "active": False,
            "components": [comp] + extra_components, "children": children}

# ---- the fingers: they come and go with the weapon, in the arm's frame under the weapon's offset;
# each finger is a chain of joints (Index, Index/Joint2, Index/Joint2/Joint3) bent to the grip ----
LIFT = -math.degrees(math.atan(RISE))  # the first joint also carries the fingers' rise off the palm

def hand_part(node):
    return {"type": "MeshRenderer", "mesh": "Models/Hand.glb#" + node, "materials": [SKIN], "castShadows": False}

SLEEVE = {"color": [0.2, 0.32, 0.55, 1], "smoothness": 0.1}
# Where the left hand takes the two-handed weapons, in the weapon's frame: (position, rotation).
SUPPORT = {"Crossbow": ((-0.03, -0.035, 0.1), (0, 20, -60)), "RocketLauncher": ((-0.03, -0.03, 0.12), (0, 15, -75))}

def support_hand(pos, rot):
    parts = [("Palm", SKIN), ("Forearm", SKIN), ("Sleeve", SLEEVE), ("FingersFist", SKIN)]
    return {"name": "LeftHand", "position": list(pos), "rotation": list(rot),
            "children": [{"name": node, "components": [dict(hand_part("Left" + node), materials=[m])]}
                         for node, m in parts]}

def joint_path(finger, j):
    return "/".join([finger] + ["Joint%d" % (k + 1) for k in range(1, j + 1)])

def fingers(grip):
    chains = []
    for finger, ((x, z), lengths, _), bends in zip(FINGER_NAMES, FINGERS, GRIPS[grip][0]):
        chain = None
        for j in reversed(range(3)):
            joint = {"name": finger if j == 0 else "Joint%d" % (j + 1),
                     "position": list(knuckle(x, z)) if j == 0 else [0, 0, lengths[j - 1]],
                     "rotation": [bends[j] + (LIFT if j == 0 else 0), 0, 0],
                     "components": [hand_part(finger + str(j + 1))]}
            if chain: joint["children"] = [chain]
            chain = joint
        chains.append(chain)
    return {"name": "Fingers", "position": [0, -0.02, -0.04],
            "components": [hand_part("Thumb" + grip)], "children": chains}

def finger_curves(weapons, times, motion, under=ARM[len(HAND) + 1:] + "/"):
    """Curves bending the fingers of `weapons` (and their epic versions) by `motion(finger, bend)`:
    degrees added to a joint's grip bend at each of `times`, or None for a joint that stays."""
    curves = []
    for w in weapons:
        for full in (w, w + "Epic"):
            for f, (finger, bends) in enumerate(zip(FINGER_NAMES, GRIPS[GRIP[w]][0])):
                for j, bend in enumerate(bends):
                    offsets = motion(f, bend)
                    if offsets is None: continue
                    rest = bend + (LIFT if j == 0 else 0)
                    curves.append({"path": under + full + "/Fingers/" + joint_path(finger, j),
                                   "property": "localEulerAngles.x",
                                   "keys": [[t, round(rest + d, 3)] for t, d in zip(times, offsets)]})
    return curves

# The index finger pulls a trigger or presses the remote's button (up, towards the weapon on the
# hand); a throw opens every finger.
def pull(f, bend): return [0, -25, 0] if f == 0 else None
def release(f, bend): return [0, -0.7 * bend, 0]
def regrip(f, bend): return [-0.7 * bend, 0]

def materials():
    os.makedirs(os.path.join(ROOT, "assets", "Materials", "Arms"), exist_ok=True)
    for name in ("Pistol", "Revolver", "RocketLauncher", "Crossbow"):
        for senior in (False, True):
            l = Look(senior)
            m = {"Pistol": l.dark, "Revolver": l.steel, "RocketLauncher": l.olive, "Crossbow": l.wood}[name]
            write("Materials/Arms/" + name + ("Epic" if senior else ""), m)

def display(name, senior):
    # The shop's model camera draws layer 14 only: every node of the display model is on it.
    def on_layer(node):
        node = dict(node)
        node["layer"] = MODEL_LAYER
        node.pop("active", None)
        node.pop("tag", None)
        node["components"] = [c for c in node.get("components", []) if c["type"] == "MeshRenderer"]
        if "children" in node: node["children"] = [on_layer(c) for c in node["children"]]
        return node
    l = Look(senior)
    if name == "RemoteBomb":
        model = group("Model", [bomb(l), dict(remote(l), position=[0.11, -0.03, 0], rotation=[0, -20, 0])])
    else:
        model = MODELS[name](l)
    # lying along x like the darts' display model, and about as long (0.22) for the model camera
    length = {"Darts": 0.2, "Kunai": 0.2, "Pistol": 0.17, "Revolver": 0.2, "Crossbow": 0.26,
              "RocketLauncher": 0.45, "RemoteBomb": 0.2, "Flamethrower": 0.22}[name]
    k = round(0.22 / length, 2)
    return on_layer(group(name + ("Epic" if senior else ""), [dict(model, rotation=[0, 90, 0])], scale=(k, k, k)))

# ---- the hand's animations: one attack state per weapon, each with its firing event ----
def hand_controller():
    def clip(length, curves, events):
        return {"length": length, "curves": curves, "events": events}
    def key(prop, keys, path="Arm"):
        return {"path": path, "property": prop, "keys": keys}
    throw = [key("localPosition.z", [[0, 0], [0.08, 0.07], [0.3, 0]]),
             key("localEulerAngles.x", [[0, -12], [0.08, 18], [0.3, 0]])]
    recoil = lambda kick, back, length: [key("localEulerAngles.x", [[0, 0], [0.04, -kick], [length, 0]]),
                                         key("localPosition.z", [[0, 0], [0.04, -back], [length, 0]])]
    trigger = lambda weapons, length: finger_curves(weapons, [0, 0.03, length * 0.6], pull)
    clips = {
        "Idle": clip(2, [key("localPosition.y", [[0, 0], [1, 0.008], [2, 0]])], []),
        # the darts and the bomb: the bomb hand then takes up the remote
        "Throw": clip(0.3, throw + finger_curves(["Darts", "RemoteBomb"], [0, 0.08, 0.3], release),
                      [{"time": 0.01, "function": "Atk"}, {"time": 0.28, "function": "ShowGetObject"}]),
        "ThrowSide": clip(0.32, [key("localPosition.x", [[0, 0.04], [0.08, -0.05], [0.32, 0]]),
                                 key("localEulerAngles.y", [[0, 25], [0.08, -20], [0.32, 0]])]
                          + finger_curves(["Kunai"], [0, 0.08, 0.32], release),
                          [{"time": 0.02, "function": "Atk"}]),
        # the pistol plays "Revolver_fire" and the revolver "M9_fire"
        "Revolver": clip(0.2, recoil(14, 0.03, 0.2) + trigger(["Pistol"], 0.2), [{"time": 0.01, "function": "Atk"}]),
        "M9": clip(0.3, recoil(22, 0.04, 0.3) + trigger(["Revolver"], 0.3), [{"time": 0.01, "function": "Atk"}]),
        "RPG": clip(0.6, recoil(10, 0.09, 0.6) + trigger(["RocketLauncher"], 0.6), [{"time": 0.02, "function": "Atk"}]),
        "Crossbow": clip(0.45, recoil(8, 0.05, 0.45) + trigger(["Crossbow"], 0.45), [{"time": 0.02, "function": "Atk"}]),
        # a new bomb: the fingers close on it
        "Reload": clip(0.35, [key("localPosition.y", [[0, -0.15], [0.35, 0]])]
                       + finger_curves(["RemoteBomb"], [0, 0.35], regrip), []),
    }
    back = [{"to": "Idle", "hasExitTime": True, "exitTime": 1}]
    states = [{"name": "Idle", "clip": "Idle", "loop": True}]
    for state, c in (("attack", "Throw"), ("attack_2", "ThrowSide"), ("Revolver_fire", "Revolver"), ("M9_fire", "M9"),
                     ("RPG_fire", "RPG"), ("Crossbow_fire", "Crossbow"), ("Reload", "Reload")):
        states.append({"name": state, "clip": c, "loop": False, "transitions": back})
    write("Anim/Hand.controller", {"defaultState": "Idle", "clips": clips, "states": states})
    # The remote: "On" sets the bombs off (the button goes down, and once it is up again the hand
    # takes a new bomb); "Press" is a press that sets nothing off, so the remote stays in the hand.
    press = [{"path": "RemoteControl/Button", "property": "localPosition.y",
              "keys": [[0, 0.011], [0.08, 0.004], [0.3, 0.011]]},
             {"path": "BoombButton", "property": "localScale.y", "keys": [[0, 1], [0.08, 0.6], [0.3, 1]]}]
    # the remote's own animator sits on the weapon: its fingers are "Fingers/..." from there
    press += [dict(c, path=c["path"].split("/", 1)[1]) for c in finger_curves(["RemoteBomb"], [0, 0.08, 0.3], pull, "")
              if c["path"].startswith("RemoteBomb/")]
    write("Anim/Remote.controller", {"defaultState": "Idle", "clips": {
        "Idle": {"length": 1, "curves": []},
        "On": {"length": 0.3, "curves": press, "events": [{"time": 0.3, "function": "ShowLoseObject"}]},
        "Press": {"length": 0.3, "curves": press}},
        "states": [{"name": "Idle", "clip": "Idle", "loop": True},
                   {"name": "On", "clip": "On", "loop": False, "transitions": back},
                   {"name": "Press", "clip": "Press", "loop": False, "transitions": back}]})

# ---- configuration and scene ----
# What the player reads for each weapon (the names above are template names).
DISPLAY = {"Darts": "Darts", "RemoteBomb": "Remote bomb", "Flamethrower": "Flamethrower", "Pistol": "Pistol",
           "Kunai": "Kunai", "Revolver": "Revolver", "Crossbow": "Crossbow", "RocketLauncher": "Rocket launcher"}

def display_name(n):
    return "Epic " + DISPLAY[n[:-4]].lower() if n.endswith("Epic") else DISPLAY[n]

def records():
    names = WEAPONS + [n + "Epic" for n in WEAPONS]
    out = []
    for i, n in enumerate(names):
        low = n.lower()
        out.append({"id": i + 1, "name": n, "displayName": display_name(n), "iconName": "icon_" + low,
                    "silhouetteName": ["silhouette_%s_back" % low, "silhouette_%s_fill" % low],
                    "isSenior": 1 if i >= len(WEAPONS) else 0})
    return names, out

def replace_key(path, key, value_text):
    # Replaces one top-level key's value in place, leaving the rest of the file as it is.
    text = open(path).read()
    start = text.index('"%s"' % key)
    colon = text.index(":", start) + 1
    depth, i = 0, colon
    while True:
        ch = text[i]
        if ch in "[{": depth += 1
        elif ch in "]}":
            depth -= 1
            if depth == 0: break
        i += 1
    text = text[:colon] + " " + value_text + text[i + 1:]
    open(path, "w").write(text)

def main():
    os.makedirs(os.path.join(ROOT, "assets", "Prefabs", "Arms"), exist_ok=True)
    names, recs = records()
    effects()
    materials()
    hand_controller()
    weapons = []
    for senior in (False, True):
        for n in WEAPONS:
            weapons.append(weapon(n, senior))
            write("Prefabs/Arms/" + n + ("Epic" if senior else "") + "Shot", projectile(n, senior))
            if n != "Darts" or senior:
                write("ModelPrefab/" + n + ("Epic" if senior else ""), display(n, senior))
    write("Prefabs/Arsenal", {"name": "Arsenal", "children": weapons})
    body = json.dumps(recs, indent=2)
    replace_key(os.path.join(ROOT, "assets", "game_data.json"), "armsDatas", "\n  ".join(body.split("\n")))
    scene = os.path.join(ROOT, "assets", "Scenes", "PlayScene.json")
    array = "[" + ",\n                       ".join('"%s/%s"' % (ARM, n) for n in names) + "]"
    replace_key(scene, "ArmsArray", array)

main()
