# Writes the region templates (assets/Level/Level_N.json) from one short line per level.
# Run: python3 tools/roomgen/levels.py   (then python3 tools/roomgen/gamedata.py)
#
# A line reads "ROOM  WAVE; WAVE; ...  [+AMBIENT ...]". A wave is PLACE:CREATURES[/SECONDS]:
#   PLACE      floor.front floor.left floor.right floor.mid wall.north wall.east wall.west wall.high air
#              hide (the creature waits in a cupboard the template puts in the room); several places
#              joined by "&" make one wave of several nodes
#   CREATURES  a count after each kind: s spider, S big spider, c cockroach, C big cockroach,
#              k scorpion, K big scorpion ("s2c1")
#   SECONDS    the attack time (endTime); left out, it falls with the level and grows with the creatures
#   AMBIENT    wallspider (a decorative spider walking a wall track), bee (a bee circling in the air)
# Every template is its level's own; the reward levels (ids 101 and up) have theirs.
import json, math, os, random
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

LEVELS = {
    # ---- the bedroom ----
    1: "bedroom  floor.front:s1/60",
    2: "bedroom  floor.front:s2; wall.north:s1",
    3: "bedroom  floor.front:s1; hide:s1",
    4: "bedroom  floor.right:s1c1; air:s1",
    5: "bedroom  floor.front:s2; wall.north:c1; floor.right:S1",
    6: "bedroom  floor.left:s2; hide:s1; wall.east:s1  +wallspider",
    7: "bedroom  floor.mid:c2; wall.west:s2",
    8: "bedroom  floor.front:s1k1; air:s2  +bee",
    9: "bedroom  floor.right:c2; hide:s1; wall.high:s1",
    10: "bedroom  floor.front:S1s1; wall.east:c2; floor.left:k1",
    11: "bedroom  floor.left:s2c1; hide:s1; air:s2  +wallspider",
    12: "bedroom  floor.mid:k2; wall.north:s2; floor.front:C1",
    13: "bedroom  floor.right:s3; wall.west:c2; hide:s1",
    14: "bedroom  floor.front:s2&wall.north:s1; air:c2  +bee",
    15: "bedroom  floor.left:K1; wall.east:s3; floor.mid:c2",
    16: "bedroom  floor.front:s3c1; hide:s1; wall.high:s2  +wallspider",
    17: "bedroom  floor.right:k2s1; air:s3; floor.left:S1c1",
    18: "bedroom  wall.west:s2&floor.mid:c2; hide:s1; wall.north:k1s1",
    19: "bedroom  floor.front:S1C1; wall.east:s3; air:c2s1  +bee",
    20: "bedroom  floor.left:s4; hide:s1; floor.right:K1k1; wall.north:s3",
    # ---- the kitchen ----
    21: "kitchen  floor.front:s3; wall.north:s2",
    22: "kitchen  floor.mid:s3; hide:s1",
    23: "kitchen  floor.right:c3; air:s3  +bee",
    24: "kitchen  floor.front:s3c1; wall.east:s3; hide:s1",
    25: "kitchen  floor.left:k2s1; wall.west:c3; floor.mid:S2",
    26: "kitchen  floor.front:s4; hide:s1; wall.high:c3  +wallspider",
    27: "kitchen  floor.right:s3k1; air:s3; wall.north:c3",
    28: "kitchen  floor.mid:C2s1; hide:s1; wall.east:s4",
    29: "kitchen  floor.front:s4&wall.north:s1; floor.left:k3  +bee",
    30: "kitchen  wall.west:s4; hide:s1; floor.right:S2c2",
    31: "kitchen  floor.left:s3c1; air:c2s1; hide:s1  +wallspider",
    32: "kitchen  floor.front:K1s2; wall.east:c3; floor.mid:s2",
    33: "kitchen  wall.high:s3; hide:s1; floor.right:k2c1",
    34: "kitchen  floor.mid:s3&air:s2; wall.north:C1s1; hide:s1  +bee",
    35: "kitchen  floor.left:S2; wall.west:s2c2; floor.front:k2s1",
    36: "kitchen  floor.right:s4; hide:s1; wall.east:s2k1; air:c2  +wallspider",
    37: "kitchen  wall.north:s3&floor.front:c2; floor.left:K1k1; hide:s1",
    38: "kitchen  floor.mid:s4c1; wall.high:s3; floor.right:S1C1  +bee",
    39: "kitchen  floor.front:k3; hide:s1; wall.west:s4; air:s2c1",
    40: "kitchen  floor.left:s3c2; hide:s1; wall.east:c2s2; floor.right:K1s2  +wallspider",
    # ---- the living room ----
    41: "living  floor.front:s4; wall.north:s3",
    42: "living  floor.mid:c3s1; hide:s1; air:s3",
    43: "living  floor.right:s4; wall.east:c3  +bee",
    44: "living  floor.front:k3; hide:s1; wall.west:s4",
    45: "living  floor.left:S2s2; air:s4; floor.right:c3",
    46: "living  wall.north:s4c1; hide:s1; floor.mid:K2  +wallspider",
    47: "living  floor.front:s5&air:s1; wall.east:k2s2; hide:s1",
    48: "living  floor.front:S1c3; wall.west:s5; floor.left:s3k1  +bee",
    49: "living  floor.mid:s5; hide:s1; wall.high:c4; air:s3",
    50: "living  floor.front:S2k2; wall.north:s4&floor.right:c1; hide:s1  +wallspider",
    51: "living  floor.left:s5; wall.east:c3; floor.mid:K1s1; air:s2",
    52: "living  floor.front:s3c2; hide:s1; wall.west:s3k1  +bee",
    53: "living  floor.right:k3; air:s3c1; hide:s1; wall.north:s4",
    54: "living  floor.mid:S2s2; wall.high:s3&air:c1; floor.left:C1k1  +wallspider",
    55: "living  floor.front:s5; hide:s1; wall.east:s3c2; floor.right:K1k1",
    56: "living  wall.west:s4&floor.left:c2; air:s3k1; hide:s1; floor.mid:S1s2  +bee",
    57: "living  floor.right:s4c2; wall.north:k2s2; hide:s1; air:s4",
    58: "living  floor.front:S2k2; hide:s1; wall.east:s5; floor.left:C1c2  +wallspider",
    59: "living  floor.mid:s5c1; wall.high:s4&air:s1; hide:s1; floor.right:K2",
    60: "living  floor.front:s4k2; hide:s1; wall.west:s5; air:c3s2; floor.left:S2C1  +bee +wallspider",
    # ---- reward levels: many easy creatures, a generous time, to try the weapon they hand out ----
    101: "bedroom  floor.front:s4; floor.right:c3",
    102: "kitchen  floor.front:s3c2; floor.mid:s4",
    103: "living  floor.front:s4; wall.north:s3; floor.right:c3",
    104: "kitchen  floor.left:s3k2; air:s4",
    105: "living  floor.mid:s4c2; wall.east:s3; floor.front:S1s2",
    106: "bedroom  floor.left:c3s2; wall.east:s4; floor.front:k2s2",
}
REWARD_FIRST = 101

RIG = (0, 2.87, -2.3)  # where the play scene holds the camera rig: the first wave is seen from here
MIDDLE = (0, 0.8)      # the cupboards' views look from the middle of the room (x, z)

# Each room: its extent, the clear places of its floor (x0, x1, z0, z1), of its walls (the wall's
# plane and the spans along it and up it) and of the air, the camera's stands, and the floor
# spots that take a cupboard (clear of the floor places and of the floor under the wall places,
# so that it stands in no wave's way).
# Wall places stand 0.22 in front of the wall: a creature starts up to 0.2 off its point (and
# would start inside the wall). A creature struck on a wall drops to what is under it, so under every wall place lies floor or
# furniture in the camera's sight. All in world coordinates; the rooms stand at the origin.
ROOMS = {
    "bedroom": {
        "size": (7.0, 3.6, 7.0),
        "floor": {"front": (-1.2, 1.0, 0.5, 2.4), "left": (-1.4, -0.4, -0.6, 1.8), "right": (0.3, 1.5, 0.8, 2.3),
                  "mid": (-0.8, 0.8, -0.5, 1.0)},
        "wall": {"north": ("z", 3.28, (-1.5, -0.5), (1.0, 2.6)), "high": ("z", 3.28, (-1.4, 1.4), (2.1, 3.0)),
                 "east": ("x", 3.28, (-1.0, 2.3), (1.0, 2.8)), "west": ("x", -3.28, (-1.4, -0.7), (1.2, 2.8))},
        "air": (-1.0, 1.2, 1.3, 2.4, 0.3, 2.4),
        "stands": [(0, 2.87, -2.3), (0.6, 2.7, -1.6), (-0.6, 2.7, -1.6), (0, 2.5, -1.2)],
        "spots": [(-1.6, -2.6), (1.6, -2.6)],
        "cupboard": ([0.42, 0.52, 0.62, 1], [0.56, 0.68, 0.78, 1]),  # painted in the blues of the room
        "cupboard_model": {"mesh": "Models/Bedroom.glb#Cupboard", "emission": 0.22},
    },
    "kitchen": {
        "size": (6.6, 3.4, 7.0),
        "floor": {"front": (-1.0, 0.9, 0.3, 2.2), "left": (-1.2, -0.2, -0.6, 1.8), "right": (0.4, 2.3, -0.5, 1.9),
                  "mid": (-0.7, 0.9, -0.6, 0.9)},
        "wall": {"north": ("z", 3.28, (-3.0, 0.8), (1.05, 1.7)), "high": ("z", 3.28, (-1.8, -0.3), (1.8, 3.1)),
                 "east": ("x", 3.08, (-1.2, 0.3), (1.0, 2.8)), "west": ("x", -3.08, (-2.6, -1.2), (1.2, 3.0))},
        "air": (-0.8, 1.2, 1.2, 2.0, 0.8, 2.2),
        "stands": [(0, 2.87, -2.3), (0.6, 2.6, -1.6), (-0.6, 2.6, -1.6), (0, 2.4, -1.1)],
        "spots": [(1.2, -1.5), (2.4, -2.5), (-1.0, -2.7)],
        "cupboard": ([0.85, 0.85, 0.8, 1], [0.32, 0.5, 0.42, 1]),
        # A base unit of the kitchen's own: a drawer over the door, steel handles.
        "cupboard_model": {"mesh": "Models/Kitchen.glb#Cupboard", "parts": {"Bottom": "Top"},
                           "handles": [0.78, 0.8, 0.83, 1]},
    },
    "living": {
        "size": (8.0, 3.6, 7.5),
        "floor": {"front": (-1.2, 1.2, 0.3, 2.5), "left": (-1.8, -0.4, -0.5, 1.9), "right": (0.6, 2.3, 0.4, 2.2),
                  "mid": (-0.8, 1.2, -0.6, 0.8)},
        "wall": {"north": ("z", 3.53, (-2.15, -1.3), (1.4, 2.6)), "high": ("z", 3.53, (-2.15, -1.3), (2.3, 3.2)),
                 "east": ("x", 3.78, (0.9, 2.2), (1.4, 3.0)), "west": ("x", -3.78, (-1.5, 1.6), (1.2, 3.0))},
        "air": (-1.0, 1.5, 1.2, 2.4, 0.2, 2.6),
        "stands": [(0, 2.87, -2.3), (0.8, 2.7, -1.6), (-0.8, 2.7, -1.6), (0, 2.5, -1.0)],
        "spots": [(-1.6, -2.6), (1.6, -2.0)],
        "cupboard": ([0.55, 0.36, 0.2, 1], [0.45, 0.36, 0.5, 1]),  # walnut, its door painted like the feature wall
        "cupboard_model": {"mesh": "Models/LivingRoom.glb#Cupboard"},
    },
}
LANDING = {"north": "front", "high": "front", "east": "right", "west": "left"}  # floor under each wall
KINDS = {"s": "spiderCount", "S": "spiderBigCount", "c": "cockroachCount", "C": "cockroachBigCount",
         "k": "scorpionPerfab", "K": "scorpionBigPerfab"}

def r3(v): return [round(c, 3) for c in v]

def look(pos, at):
    """The rotation (pitch down, yaw, 0) of a view at pos looking at `at`."""
    dx, dy, dz = at[0] - pos[0], at[1] - pos[1], at[2] - pos[2]
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [round(pitch, 1), round(yaw, 1), 0]

def pathnode(name, kind, points, counts, init, move="Loop"):
    comp = {"type": "PathNode", "pathNodeType": kind, "pathNodeMoveType": move, "waitTime": 0,
            "distanceFollow": 4, "distanceMinFollow": 1.5}
    comp.update({field: counts.get(code, 0) for code, field in KINDS.items()})
    return {"name": name, "components": [comp, dict({"type": "WormInitData"}, **init)],
            "children": [{"name": "P%d" % i, "position": r3(p)} for i, p in enumerate(points)]}

class Template:
    def __init__(self, level, line):
        self.level = level
        self.name = "Level_%d" % level
        self.rnd = random.Random(level * 7919)
        head, _, ambient = line.partition("+")
        room, waves = head.split(None, 1)
        self.room = ROOMS[room]
        self.ambient = ambient.replace("+", " ").split()
        self.waves = [w.strip() for w in waves.split(";")]
        # The first wave is seen from where the play scene holds the camera: it cannot hide.
        if self.waves[0].startswith("hide"): raise ValueError("%s: the first wave cannot hide" % self.name)
        self.views, self.objects, self.paths = [], [], []
        self.hidden = 0
        # Harder with the level: quicker creatures that pause less. A startled creature runs for
        # good; its short stops at the points of its path are the player's chance at it.
        t = min(1.0, (level if level < REWARD_FIRST else 10) / 60)
        self.init = {"walkSpeed": round(0.35 + 0.15 * t, 2), "runSpeed": 0.8,
                     "idleMinTimeRun": round(0.5 - 0.25 * t, 2), "idleMaxTimeRun": round(0.9 - 0.4 * t, 2)}

    # ---- places ----
    def floor(self, area, n=5):
        x0, x1, z0, z1 = self.room["floor"][area]
        cx, cz, rx, rz = (x0 + x1) / 2, (z0 + z1) / 2, (x1 - x0) / 2, (z1 - z0) / 2
        a0 = self.rnd.uniform(0, 2 * math.pi)
        pts = []
        for i in range(n):
            a = a0 + 2 * math.pi * i / n
            f = self.rnd.uniform(0.55, 0.95)
            pts.append((cx + rx * f * math.cos(a), 0, cz + rz * f * math.sin(a)))
        return pts, (cx, 0.1, cz)

    def wall(self, name, n=4):
        axis, at, (u0, u1), (v0, v1) = self.room["wall"][name]
        pts = []
        for i in range(n):
            u = u0 + (u1 - u0) * ((i + self.rnd.uniform(0.1, 0.9)) / n)
            v = self.rnd.uniform(v0, v1)
            pts.append((at, v, u) if axis == "x" else (u, v, at))
        self.rnd.shuffle(pts)
        centre = ((at, (v0 + v1) / 2, (u0 + u1) / 2) if axis == "x" else ((u0 + u1) / 2, (v0 + v1) / 2, at))
        return pts, centre

    def air(self, n=4):
        x0, x1, y0, y1, z0, z1 = self.room["air"]
        pts = [(self.rnd.uniform(x0, x1), self.rnd.uniform(y0, y1), self.rnd.uniform(z0, z1)) for _ in range(n)]
        return pts, ((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2)

    def place(self, place):
        kind, _, area = place.partition(".")
        if kind == "floor": return ("Plane",) + self.floor(area)
        if kind == "wall": return ("Wall",) + self.wall(area)
        if kind == "air": return ("Sky",) + self.air()
        raise ValueError("%s: unknown place %r" % (self.name, place))

    # ---- waves ----
    def seconds(self, given, creatures, hidden):
        if given: return float(given)
        if self.level >= REWARD_FIRST: return 60.0
        # Falls from 60 s with the level; each creature of the wave needs its share.
        return float(round(max(12 + 3.5 * creatures + (8 if hidden else 0), 60 - 0.6 * (self.level - 1))))

    def add_view(self, centre):
        stands = self.room["stands"]
        index = len(self.views)
        pos = RIG if index == 0 else stands[(index + self.level) % len(stands)]
        rot = [26, 0, 0] if index == 0 else look(pos, centre)
        self.views.append({"name": "View%d" % (index + 1), "position": list(pos), "rotation": rot})

    def add_wave(self, index, text):
        text, _, secs = text.partition("/")
        parts = []
        for part in text.split("&"):
            place, _, counts_text = part.partition(":")
            counts = {counts_text[i]: int(counts_text[i + 1]) for i in range(0, len(counts_text), 2)}
            parts.append((place, counts))
        total = sum(sum(c.values()) for _, c in parts)
        hidden = parts[0][0] == "hide"
        wname = "Wave%d" % (index + 1)
        comp = {"type": "SpiderPath", "endTime": self.seconds(secs, total, hidden), "pathNodes": []}
        if hidden:
            nodes = [self.cupboard(comp, parts[0][1])]
        else:
            nodes, centre = [], None
            for j, (place, counts) in enumerate(parts):
                kind, pts, c = self.place(place)
                centre = centre or c
                nodes.append(pathnode("%s%d" % (kind, j), kind, pts, counts, self.init))
            # A creature struck off a wall walks the wave's floor path: give a wave without one
            # an empty floor node in view, so that nothing ends up behind the furniture.
            walls = [place.split(".")[1] for place, _ in parts if place.startswith("wall.")]
            if walls and not any(place.startswith("floor.") for place, _ in parts):
                pts, _ = self.floor(LANDING[walls[0]])
                nodes.append(pathnode("Landing", "Plane", pts, {}, self.init))
            self.add_view(centre)
        comp["pathNodes"] = ["%s/%s/%s" % (self.name, wname, n["name"]) for n in nodes]
        self.paths.append({"name": wname, "components": [comp], "children": nodes})

    def cupboard(self, comp, counts):
        """A hollow cupboard at one of the room's spots, its open front turned to the camera's view
        of it: the whole cupboard is outlined and answers a tap, the door folds back out of the view."""
        self.hidden += 1
        sx, sz = self.room["spots"][(self.level + self.hidden) % len(self.room["spots"])]
        # The view stands a little way towards the middle of the room, above the cupboard.
        dx, dz = MIDDLE[0] - sx, MIDDLE[1] - sz
        n = math.hypot(dx, dz)
        view = (sx + dx / n * 2.1, 2.3, sz + dz / n * 2.1)
        yaw = math.degrees(math.atan2(-(view[0] - sx), -(view[2] - sz)))
        name = "Cupboard%d" % self.hidden
        body, door = self.room["cupboard"]
        w, h, d, t = 0.8, 0.9, 0.55, 0.04
        # A room's own cupboard model names its parts after the panels (both sides are one part); a room
        # may light it like its furniture (some of its colour as emission) and give the door handles.
        model = self.room.get("cupboard_model")
        def panel(pname, pos, scale, colour=body):
            looks = [{"color": colour, "smoothness": 0.35}]
            mesh = "primitive:box"
            if model:
                part = pname.replace("Left", "").replace("Right", "")
                mesh = model["mesh"] + model.get("parts", {}).get(part, part)
                if "emission" in model:
                    looks[0]["emission"] = [c * model["emission"] for c in colour[:3]] + [1]
                if pname == "Door" and "handles" in model:
                    looks.append({"color": model["handles"], "smoothness": 0.85})
            return {"name": pname, "tag": "conceal_place", "position": r3(pos), "scale": r3(scale),
                    "components": [{"type": "MeshRenderer", "mesh": mesh, "materials": looks},
                                   {"type": "BoxCollider"}]}
        # The front is local -z; the door's hinge is its left edge seen from the front.
        pivot = {"name": "DoorPivot", "position": r3((-w / 2, 0, -d / 2)),
                 "components": [{"type": "UIAnimation", "enable": False, "animationType": "LocalRotation",
                                 "targetV3": [0, 160, 0], "animationCurveShow": {"keys": [[0, 0], [0.6, 1]]}}],
                 "children": [panel("Door", (w / 2, h / 2, -t / 2), (w, h, t), door)]}
        self.objects.append({
            "name": name, "position": r3((sx, 0, sz)), "rotation": [0, round(yaw, 1), 0],
            "components": [{"type": "Outline", "outlineLayer": 0, "outlineColor": [1, 0.85, 0.2, 1],
                            "outlineWidth": 4}],
            "children": [panel("Back", (0, h / 2, d / 2 - t / 2), (w, h, t)),
                         panel("SideLeft", (-w / 2 + t / 2, h / 2, 0), (t, h, d)),
                         panel("SideRight", (w / 2 - t / 2, h / 2, 0), (t, h, d)),
                         panel("Top", (0, h - t / 2, 0), (w, t, d)),
                         panel("Bottom", (0, t / 2, 0), (w, t, d)),
                         pivot,
                         {"name": "Place", "position": [0, 0.06, 0]}]})
        vname = "%sView" % name
        self.objects.append({"name": vname, "position": r3(view), "rotation": look(view, (sx, 0.3, sz))})
        comp["outLinePlace"] = "%s/%s/Place" % (self.name, name)
        comp["viewNode"] = "%s/%s" % (self.name, vname)
        # Out of the cupboard's front and round the floor in front of it.
        fx, fz = (view[0] - sx), (view[2] - sz)
        n = math.hypot(fx, fz)
        fx, fz = fx / n, fz / n
        pts = [(sx, 0.06, sz)]
        for ahead, side in ((0.5, 0), (0.7, 0.3), (0.6, -0.2), (0.3, 0.2)):
            pts.append((sx + fx * ahead - fz * side, 0, sz + fz * ahead + fx * side))
        return pathnode("Hidden", "Plane", pts, counts, self.init)

    # ---- ambient movers ----
    def wall_spider(self):
        pts, _ = self.wall("high" if self.level % 2 else "east", 5)
        self.objects.append({"name": "WallTrack", "components": [{"type": "SpiderPathWall"}],
                             "children": [{"name": "T%d" % i, "position": r3(p)} for i, p in enumerate(pts)]})
        self.objects.append({"prefab": "ModelPrefab/Worm/WallSpider", "name": "WallSpider", "position": r3(pts[0])})

    def bee(self):
        pts, centre = self.air(5)
        yellow = {"color": [0.95, 0.78, 0.15, 1], "smoothness": 0.4, "emission": [0.3, 0.24, 0.05, 1]}
        black = {"color": [0.1, 0.08, 0.05, 1], "smoothness": 0.3}
        wing = {"color": [0.9, 0.95, 1, 0.5], "smoothness": 0.8, "transparent": True}
        def piece(n, node, pos, mats):  # a part of the bee model of tools/art/creatures.py
            return {"name": n, "position": pos,
                    "components": [{"type": "MeshRenderer", "mesh": "Models/Bee.glb#" + node, "materials": mats}]}
        bee = {"name": "Bee", "position": r3(pts[0]),
               "components": [{"type": "Honeybee", "aroundSpeed": 0, "walkSpeed": 0.5, "distance": 0.1,
                               "path": ["%s/BeeFlight/%s" % (self.name, "F%d" % i) for i in range(len(pts))]}],
               "children": [piece("Body", "Body", [0, 0, 0], [yellow, black]),
                            piece("WingL", "Wing", [-0.04, 0.04, 0], [wing]),
                            piece("WingR", "Wing", [0.04, 0.04, 0], [wing])]}
        self.objects.append({"name": "BeeFlight", "children": [{"name": "F%d" % i, "position": r3(p)}
                                                                for i, p in enumerate(pts)]})
        self.objects.append(bee)

    def build(self):
        for i, w in enumerate(self.waves): self.add_wave(i, w)
        for a in self.ambient: {"wallspider": self.wall_spider, "bee": self.bee}[a]()
        return {"name": self.name, "components": [{"type": "Region",
                "cameraPos": ["%s/Views/%s" % (self.name, v["name"]) for v in self.views],
                "spiderPaths": ["%s/%s" % (self.name, p["name"]) for p in self.paths]}],
                "children": [{"name": "Views", "children": self.views}] + self.paths + self.objects}

def room_of(level):
    return LEVELS[level].split()[0]

def main():
    os.makedirs(os.path.join(ROOT, "assets", "Level"), exist_ok=True)
    for level, line in LEVELS.items():
        with open(os.path.join(ROOT, "assets", "Level", "Level_%d.json" % level), "w") as f:
            json.dump({"objects": [Template(level, line).build()]}, f, indent=1)
            f.write("\n")

if __name__ == "__main__":
    main()
