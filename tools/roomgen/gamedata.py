# Writes the level track of assets/game_data.json from the level lines of levels.py: the keys
# "levels", "insertLevels", "unlockDatas" and "levelProcesseDatas". Every other key is kept as it
# stands; the weapons are read from "armsDatas" (never written here): unlock entries and forced
# reward weapons name only weapons that exist there, a missing forced weapon falls back to darts.
# Run: python3 tools/roomgen/gamedata.py [CONFIG]   (after python3 tools/roomgen/levels.py;
# CONFIG defaults to assets/game_data.json)
import json, os, sys
from levels import LEVELS, REWARD_FIRST, Template, room_of

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PATH = os.path.join(ROOT, "assets", "game_data.json")
MAPS = {"bedroom": 1, "kitchen": 2, "living": 3}
DARTS = 1

# Reward levels: (reward template id, the level number it comes before, the weapon it hands out).
REWARDS = [(101, 5, 3), (102, 12, 2), (103, 22, 8), (104, 33, 5), (105, 44, 7), (106, 55, 6)]

# Weapons along the level track: (weapon id, the level it is unlocked for, 1 when an advertisement
# unlocks it). Senior weapons (9..16) are all here: the shop sells only ordinary ones.
TRACK_WEAPONS = [(3, 8, 0), (9, 14, 0), (4, 16, 0), (10, 19, 1), (6, 26, 0), (11, 29, 0), (12, 34, 1),
                 (7, 37, 0), (13, 40, 0), (14, 47, 1), (15, 52, 0), (16, 58, 0)]
SHOP_WEAPONS = [(2, 0), (5, 1), (8, 0)]  # (weapon id, advertisement): drawn by the shop's purchase
CREATURES = {"s": 1, "c": 2, "k": 3, "S": 4, "C": 5, "K": 6}  # wormManualDatas ids
SEGMENT = 10  # levels per progress-bar segment


def creature_counts(level):
    counts = {}
    for node in Template(level, LEVELS[level]).build()["children"]:
        for child in node.get("children", []):
            for comp in child.get("components", []):
                if comp["type"] != "PathNode": continue
                for code, field in (("s", "spiderCount"), ("S", "spiderBigCount"), ("c", "cockroachCount"),
                                    ("C", "cockroachBigCount"), ("k", "scorpionPerfab"), ("K", "scorpionBigPerfab")):
                    counts[code] = counts.get(code, 0) + comp[field]
    return counts


def first_wave_time(level):
    t = Template(level, LEVELS[level]).build()
    return next(c for c in t["children"][1]["components"] if c["type"] == "SpiderPath")["endTime"]


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else PATH
    with open(path) as f:
        data = json.load(f)
    weapons = {a["id"] for a in data["armsDatas"]}
    ordinary = sorted(l for l in LEVELS if l < REWARD_FIRST)
    reward_at = {at for _, at, _ in REWARDS}

    data["levels"] = [{"id": l, "levelId": l, "map": MAPS[room_of(l)], "Arms": DARTS,
                       "spiderCount": sum(creature_counts(l).values()), "AtkTime": first_wave_time(l),
                       "showAd": 1 if l > 3 else 0} for l in ordinary]
    data["insertLevels"] = [{"id": rid, "levelId": rid, "map": MAPS[room_of(rid)],
                             "Arms": weapon if weapon in weapons else DARTS,
                             "spiderCount": sum(creature_counts(rid).values()), "AtkTime": first_wave_time(rid),
                             "showAd": 0, "level": at} for rid, at, weapon in REWARDS]

    # What the level track unlocks and for which level: each creature for the level it first
    # appears in, each room for its first level, and the track's weapons.
    wanted = []
    first = {}
    for l in ordinary:
        for code, n in creature_counts(l).items():
            if n and code not in first: first[code] = l
    for code, l in first.items():
        if CREATURES[code] != 1: wanted.append((l, "wormManualDatas", CREATURES[code], 0))
    for room, m in MAPS.items():
        if m != 1: wanted.append((min(l for l in ordinary if room_of(l) == room), "sceneDatas", m, 0))
    wanted += [(l, "armsDatas", w, ad) for w, l, ad in TRACK_WEAPONS if w in weapons]

    # An entry unlocks at the end of the level before its own; the unlock panel does not show on
    # a reward level, so no entry may unlock there, and no two entries share a level.
    taken = set()
    track = []
    for l, table, type_id, ad in sorted(wanted):
        while l - 1 in reward_at or l in taken or l < 2: l += 1
        taken.add(l)
        track.append((l, table, type_id, ad))
    track.sort()

    unlocks = [{"id": 1, "typeName": "armsDatas", "typeId": DARTS, "order": 0, "needLevel": 0, "ad": 0},
               {"id": 2, "typeName": "wormManualDatas", "typeId": CREATURES["s"], "order": 0, "needLevel": 0, "ad": 0},
               {"id": 3, "typeName": "sceneDatas", "typeId": 1, "order": 0, "needLevel": 0, "ad": 0}]
    previous = 1
    for order, (l, table, type_id, ad) in enumerate(track, start=1):
        unlocks.append({"id": len(unlocks) + 1, "typeName": table, "typeId": type_id, "order": order,
                        "needLevel": l - previous, "ad": ad})
        previous = l
    for w, ad in SHOP_WEAPONS:
        if w in weapons:
            unlocks.append({"id": len(unlocks) + 1, "typeName": "armsDatas", "typeId": w, "order": -1,
                            "needLevel": 0, "ad": ad})
    data["unlockDatas"] = unlocks

    segments = []
    for start in range(1, len(ordinary) + 1, SEGMENT):
        end = min(start + SEGMENT - 1, len(ordinary))
        after = min(end + 1, len(ordinary))
        segments.append({"id": len(segments) + 1, "startLevel": start, "endLevel": end,
                         "sceneId": [MAPS[room_of(start)], MAPS[room_of(after)]]})
    data["levelProcesseDatas"] = segments

    with open(path, "w") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
