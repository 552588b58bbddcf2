# Writes the region templates of levels 1 to 5 (assets/Level/Level_N.json) for the bedroom.
# The camera rig stands at (0, 2.87, -2.3) facing the north wall (+z); the room spans x and z
# from -3.5 to 3.5 and is 3.6 high.
import json, os
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
NORTH = 3.42  # just in front of the north wall

def view(name, pos, rot):
    return {"name": name, "position": list(pos), "rotation": list(rot)}

def node(name, kind, points, counts, move="Loop", wait=0, init=None, rot=(0, 0, 0), far=4, near=1.5):
    comp = {"type": "PathNode", "pathNodeType": kind, "pathNodeMoveType": move, "waitTime": wait,
            "distanceFollow": far, "distanceMinFollow": near,
            "spiderCount": counts.get("spider", 0), "spiderBigCount": counts.get("spiderBig", 0),
            "cockroachCount": counts.get("cockroach", 0), "cockroachBigCount": counts.get("cockroachBig", 0),
            "scorpionPerfab": counts.get("scorpion", 0), "scorpionBigPerfab": counts.get("scorpionBig", 0)}
    comps = [comp]
    if init: comps.append(dict({"type": "WormInitData"}, **init))
    return {"name": name, "rotation": list(rot), "components": comps,
            "children": [{"name": "P%d" % i, "position": list(p)} for i, p in enumerate(points)]}

def wave(region, name, end, nodes, hidden=None):
    comp = {"type": "SpiderPath", "endTime": end, "pathNodes": ["%s/%s/%s" % (region, name, n["name"]) for n in nodes]}
    if hidden:
        comp["outLinePlace"] = hidden["place"]
        comp["viewNode"] = hidden["view"]
    return {"name": name, "components": [comp], "children": nodes}

def region(level, views, waves, extra=()):
    name = "Level_%d" % level
    return {"name": name, "components": [{"type": "Region",
            "cameraPos": ["%s/Views/%s" % (name, v["name"]) for v in views],
            "spiderPaths": ["%s/%s" % (name, w["name"]) for w in waves]}],
            "children": [{"name": "Views", "children": views}] + waves + list(extra)}

SLOW = {"walkSpeed": 0.35, "runSpeed": 0.8}
CALM = {"walkSpeed": 0.45, "runSpeed": 1.0}

FLOOR_FRONT = [(-0.6, 0, 0.6), (0.6, 0, 0.9), (0.9, 0, 1.8), (-0.4, 0, 2.0), (-1.0, 0, 1.2)]
FLOOR_RIGHT = [(0.7, 0, 0.9), (1.4, 0, 1.3), (0.9, 0, 2.0), (0.2, 0, 1.3)]  # clear of the desk and the chair
WALL_NORTH = [(-0.9, 1.4, NORTH), (0.4, 1.8, NORTH), (1.2, 1.2, NORTH), (-0.2, 1.0, NORTH)]
AIR = [(-0.5, 1.8, 1.2), (0.6, 2.2, 1.6), (0.9, 1.6, 0.8), (-0.2, 2.3, 2.0)]

def level1():
    n = "Level_1"
    views = [view("View1", (0, 2.87, -2.3), (32, 0, 0))]
    waves = [wave(n, "Wave1", 60, [node("Floor", "Plane", FLOOR_FRONT, {"spider": 1}, init=SLOW)])]
    return region(1, views, waves)

def level2():
    n = "Level_2"
    views = [view("View1", (0, 2.87, -2.3), (32, 0, 0)), view("View2", (0, 2.87, -2.0), (14, 0, 0))]
    waves = [wave(n, "Wave1", 55, [node("Floor", "Plane", FLOOR_FRONT, {"spider": 2}, init=SLOW)]),
             wave(n, "Wave2", 55, [node("Wall", "Wall", WALL_NORTH, {"spider": 1}, init=SLOW)])]
    return region(2, views, waves)

def cabinet(level):
    n = "Level_%d" % level
    door = {"name": "DoorPivot", "position": [-0.4, 0, -0.31],
            "components": [{"type": "UIAnimation", "enable": False, "animationType": "LocalRotation",
                            "targetV3": [0, 170, 0], "animationCurveShow": {"keys": [[0, 0], [0.6, 1]]}}],
            "children": [{"name": "Door", "tag": "conceal_place", "position": [0.4, 0.5, 0], "scale": [0.8, 1.0, 0.03],
                          "components": [{"type": "MeshRenderer", "mesh": "primitive:box",
                                          "materials": [{"color": [0.62, 0.42, 0.26, 1], "smoothness": 0.35}]},
                                         {"type": "BoxCollider"}]}]}
    return {"name": "Cabinet", "position": [1.6, 0, 1.6], "rotation": [0, -25, 0],
            "components": [{"type": "Outline", "outlineLayer": 0, "outlineColor": [1, 0.85, 0.2, 1], "outlineWidth": 4}],
            "children": [
                {"name": "Body", "tag": "conceal_place", "position": [0, 0.5, 0], "scale": [0.8, 1.0, 0.6],
                 "components": [{"type": "MeshRenderer", "mesh": "primitive:box",
                                 "materials": [{"color": [0.45, 0.3, 0.18, 1], "smoothness": 0.35}]},
                                ]},
                {"name": "Top", "tag": "scene", "position": [0, 1.02, 0], "scale": [0.86, 0.04, 0.66],
                 "components": [{"type": "MeshRenderer", "mesh": "primitive:box",
                                 "materials": [{"color": [0.36, 0.23, 0.14, 1], "smoothness": 0.4}]}]},
                door,
                {"name": "Place", "position": [0, 0.05, 0]}]}

def hidden_wave(level, name, end, init):
    n = "Level_%d" % level
    pts = [(1.6, 0.02, 1.6), (1.3, 0, 0.9), (0.5, 0, 0.8), (0.2, 0, 1.5), (1.0, 0, 1.2)]
    return wave(n, name, end, [node("Hidden", "Plane", pts, {"spider": 1}, init=init)],
                hidden={"place": "%s/Cabinet/Place" % n, "view": "%s/CabinetView" % n})

def level3():
    n = "Level_3"
    views = [view("View1", (0, 2.87, -2.3), (32, 0, 0))]
    waves = [wave(n, "Wave1", 50, [node("Floor", "Plane", FLOOR_FRONT, {"spider": 1}, init=SLOW)]),
             hidden_wave(3, "Wave2", 50, SLOW)]
    return region(3, views, waves, extra=[cabinet(3), view("CabinetView", (0.9, 2.2, -0.2), (38, 22, 0))])

def level4():
    n = "Level_4"
    views = [view("View1", (0, 2.87, -2.3), (26, 0, 0)), view("View2", (0, 2.87, -1.8), (9, 0, 0))]
    waves = [wave(n, "Wave1", 50, [node("Floor", "Plane", FLOOR_RIGHT, {"spider": 1, "cockroach": 1}, init=CALM)]),
             wave(n, "Wave2", 50, [node("Air", "Sky", AIR, {"spider": 1}, init=SLOW)])]
    return region(4, views, waves)

def level5():
    n = "Level_5"
    views = [view("View1", (0, 2.87, -2.3), (32, 0, 0)), view("View2", (0, 2.87, -2.0), (14, 0, 0)),
             view("View3", (0, 2.87, -2.2), (29, 10, 0))]
    waves = [wave(n, "Wave1", 50, [node("Floor", "Plane", FLOOR_FRONT, {"spider": 2}, init=CALM)]),
             wave(n, "Wave2", 50, [node("Wall", "Wall", WALL_NORTH, {"cockroach": 1}, init=SLOW)]),
             wave(n, "Wave3", 55, [node("Floor", "Plane", FLOOR_RIGHT, {"spiderBig": 1}, init=SLOW)])]
    return region(5, views, waves)

os.makedirs(os.path.join(ROOT, "assets", "Level"), exist_ok=True)
for i, make in enumerate([level1, level2, level3, level4, level5], start=1):
    with open(os.path.join(ROOT, "assets", "Level", "Level_%d.json" % i), "w") as f:
        json.dump({"objects": [make()]}, f, indent=1)
        f.write("\n")
