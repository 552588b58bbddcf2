// The checks that need the rooms' shapes (where a level's creatures walk and whether its views see
// them) and the checks of the level track's unlocks.
#include <algorithm>
#include <cmath>

#include "creatures/PathNode.h"
#include "creatures/Region.h"
#include "creatures/SpiderPath.h"
#include "creatures/Tag.h"
#include "data/GameData.h"
#include "data/UnlockManager.h"
#include "level/LevelValidator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Text.h"
#include "platform/physics/BoxCollider.h"

namespace sk {
namespace {

// Measured up and down from the point. A floor point 0.2 above a box is tested from 0.5 above its
// top to 0.1 below it and passes; at 0.4 the test ends 0.1 above the box and misses it.
constexpr float kOnSurface = 0.3f;  // how far a floor point may float above its surface, or sink in
constexpr float kNearWall = 0.35f;  // how far from a surface a wall point may stand
constexpr float kSightMargin = 0.12f;  // the last stretch of a sight line, where the creature sits

std::string PathOf(const GameObject* g) {
    std::string path = g->name();
    for (const GameObject* p = g->parentObject(); p; p = p->parentObject()) path = p->name() + "/" + path;
    return path;
}

// A box collider in world space.
struct Box {
    // The axes are the box's unit directions in world space and `half` holds the half lengths
    // along them, with the scale already included. The methods rely on the axes being
    // perpendicular and of length 1.
    Vector3 centre;
    Vector3 axis[3];
    Vector3 half;

    Vector3 Local(Vector3 p) const {
        Vector3 d = p - centre;
        return Vector3(Vector3::Dot(d, axis[0]), Vector3::Dot(d, axis[1]), Vector3::Dot(d, axis[2]));
    }
    // Strict comparison: a point exactly on a face is not inside, so a wall point resting on the
    // surface does not count as buried.
    bool Contains(Vector3 p) const {
        Vector3 l = Local(p);
        return std::fabs(l.x) < half.x && std::fabs(l.y) < half.y && std::fabs(l.z) < half.z;
    }
    // Zero for a point inside or on the box. Outside, only the excess on each axis counts: half
    // lengths of 1 and a local point (4, 5, 0) give excesses 3, 4 and 0, so a distance of 5.
    float Distance(Vector3 p) const {
        Vector3 l = Local(p);
        float dx = std::max(0.0f, std::fabs(l.x) - half.x), dy = std::max(0.0f, std::fabs(l.y) - half.y),
              dz = std::max(0.0f, std::fabs(l.z) - half.z);
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    // Whether the segment a-b passes through the box (slabs in the box's own frame).
    bool Crosses(Vector3 a, Vector3 b) const {
        Vector3 la = Local(a), d = Local(b) - la;
        // The part of the segment still inside all slabs so far, as fractions from a (0) to b (1).
        // For x running from -3 to 3 and a half length of 1, the slab leaves 1/3 to 2/3. A segment
        // wholly inside keeps 0 to 1 and counts as crossing.
        float lo = 0, hi = 1;
        const float from[3] = {la.x, la.y, la.z}, dir[3] = {d.x, d.y, d.z}, h[3] = {half.x, half.y, half.z};
        for (int i = 0; i < 3; ++i) {
            // A segment parallel to this slab would divide by almost zero. It either lies outside
            // the slab for its whole length or is not limited by it.
            if (std::fabs(dir[i]) < 1e-6f) {
                if (std::fabs(from[i]) > h[i]) return false;
                continue;
            }
            float t0 = (-h[i] - from[i]) / dir[i], t1 = (h[i] - from[i]) / dir[i];
            if (t0 > t1) std::swap(t0, t1);
            lo = std::max(lo, t0);
            hi = std::min(hi, t1);
            if (lo > hi) return false;
        }
        return true;
    }
};

// The colliders of a room or template; objects tagged "conceal_place" are left out when they open
// before the creature inside is looked for.
std::vector<Box> BoxesOf(const GameObject* root, bool withHidingPlaces) {
    std::vector<Box> boxes;
    for (BoxCollider* c : root->GetComponentsInChildren<BoxCollider>(true)) {
        const GameObject* g = c->gameObject();
        // Looks at the tag of the collider's own object only; a collider on an untagged child of a
        // hiding place stays in the list.
        if (!withHidingPlaces && g->CompareTag(Tag::CONCEAL_PLACE)) continue;
        const Transform* t = g->transform();
        Box b;
        b.centre = t->TransformPoint(c->center());
        Quaternion r = t->rotation();
        b.axis[0] = r * Vector3::right;
        b.axis[1] = r * Vector3::up;
        b.axis[2] = r * Vector3::forward;
        Vector3 s = t->lossyScale(), size = c->size();
        // The absolute value keeps the half lengths positive under a mirrored (negative) scale;
        // with a negative one, Contains could never be true.
        b.half = Vector3(std::fabs(s.x * size.x), std::fabs(s.y * size.y), std::fabs(s.z * size.z)) * 0.5f;
        boxes.push_back(b);
    }
    return boxes;
}

bool Blocked(const std::vector<Box>& boxes, Vector3 from, Vector3 to) {
    Vector3 d = to - from;
    float length = d.magnitude();
    // A creature this close to the view counts as visible. The early return also keeps the
    // division below away from a length of zero.
    if (length <= kSightMargin) return false;
    // For a distance of 5 the line ends at 4.88, so the surface the creature sits on does not hide
    // it.
    Vector3 end = from + d * ((length - kSightMargin) / length);
    return std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) { return b.Crosses(from, end); });
}

}  // namespace

// ---- rooms and places ----

LevelValidator::RoomShape LevelValidator::ShapeOfRoom(int map) {
    // Joins the corners of the tagged colliders, and of colliders below them, into one box along
    // the world axes. Boxes met twice do not change the result. A room number out of range leaves
    // the shape not solid.
    RoomShape shape;
    if (!roomRoots_.empty() && map >= 1 && map <= static_cast<int>(roomRoots_.size())) {
        const GameObject* room = roomRoots_[map - 1];
        shape.object = PathOf(room);
        for (BoxCollider* c : room->GetComponentsInChildren<BoxCollider>(true)) {
            if (!c->gameObject()->CompareTag(Tag::SCENE)) continue;
            for (const Box& b : BoxesOf(c->gameObject(), true)) {
                for (int corner = 0; corner < 8; ++corner) {
                    Vector3 p = b.centre;
                    for (int i = 0; i < 3; ++i) {
                        // Each bit of the corner number picks a side on one axis: corner 5, binary
                        // 101, is plus x, minus y, plus z.
                        float sign = (corner >> i) & 1 ? 1.0f : -1.0f;
                        float h = i == 0 ? b.half.x : (i == 1 ? b.half.y : b.half.z);
                        p = p + b.axis[i] * (sign * h);
                    }
                    // The first corner sets both bounds; otherwise their starting values would be
                    // taken into the extent.
                    if (!shape.solid) shape.min = shape.max = p;
                    shape.min = Vector3::Min(shape.min, p);
                    shape.max = Vector3::Max(shape.max, p);
                    shape.solid = true;
                }
            }
        }
    }
    return shape;
}

bool LevelValidator::RoomShape::Inside(Vector3 p) const {
    return solid && p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y && p.z > min.z && p.z < max.z;
}

void LevelValidator::CheckPlaces(const std::string& file, const std::string& level, int map,
                                 const GameObject& root) {
    // Each pair of template and room is checked once, under the name of the first level that uses
    // it. The same template in another room is checked again, as the walls differ there.
    if (!placesChecked_.insert({file, map}).second) return;
    const Region* region = root.GetComponentInChildren<Region>(true);
    if (!region || map < 1 || map > static_cast<int>(roomRoots_.size())) return;
    const RoomShape room = ShapeOfRoom(map);
    if (!room.solid) {
        if (emptyRoomsReported_.insert(map).second)
            Error(playSceneFile_, room.object, "",
                  Concat(level, " plays in this room, but it has no collider tagged \"scene\" to stand in or walk on"));
        return;
    }
    const std::string where = Concat(level, " (room ", map, ")");
    // Two lists: `solid` is what creatures stand on and includes hiding places, `sight` is what
    // blocks the view and leaves out the template's own. Room and template positions are compared
    // as they are, without any offset.
    std::vector<Box> solid = BoxesOf(roomRoots_[map - 1], true);
    std::vector<Box> sight = solid;
    for (const Box& b : BoxesOf(&root, true)) solid.push_back(b);
    for (const Box& b : BoxesOf(&root, false)) sight.push_back(b);

    auto viewOutside = [&](const GameObject* view) {
        if (view && !room.Inside(view->transform()->position()))
            Error(file, PathOf(view), "", Concat(where, ": the viewpoint is outside the room"));
    };
    for (const Ref<GameObject>& view : region->cameraPos) viewOutside(view.get());

    // Must advance just as the count in CheckRegion does: only for waves that do not hide their
    // creature, and past an empty viewpoint too. Otherwise later waves would be tested from the
    // wrong view.
    size_t ordinary = 0;
    for (const Ref<SpiderPath>& wave : region->spiderPaths) {
        if (!wave) continue;
        const GameObject* view = nullptr;
        if (wave->outLinePlace) {
            view = wave->viewNode.get();
            viewOutside(view);
        } else if (ordinary < region->cameraPos.size()) {
            view = region->cameraPos[ordinary++].get();
        }
        bool seen = false, looked = false;  // looked: some creature's node has points to look at
        for (const Ref<GameObject>& nodeRoot : wave->pathNodes) {
            const PathNode* node = nodeRoot ? nodeRoot->GetComponentInChildren<PathNode>(true) : nullptr;
            if (!node) continue;
            const bool creatures = node->CreatureCount() > 0;
            looked = looked || (creatures && node->transform()->childCount() > 0);
            for (Transform* point : node->transform()->children()) {
                const Vector3 p = point->position();
                const std::string object = PathOf(point->gameObject());
                // A point outside gets this one error and takes no part in the surface and sight
                // tests.
                if (!room.Inside(p)) {
                    Error(file, object, "", Concat(where, ": the path point is outside the room"));
                    continue;
                }
                bool onSurface = false;
                switch (node->pathNodeType) {
                    // A floor point needs a box within reach straight above or below it, so a wall
                    // beside it is no help. A wall point may have its surface in any direction.
                    case PathNodeType::Plane:
                        onSurface = std::any_of(solid.begin(), solid.end(), [&](const Box& b) {
                            return b.Crosses(p + Vector3(0, kOnSurface, 0), p - Vector3(0, kOnSurface, 0));
                        });
                        break;
                    case PathNodeType::Wall:
                        onSurface = std::any_of(solid.begin(), solid.end(),
                                                [&](const Box& b) { return b.Distance(p) <= kNearWall; });
                        break;
                    case PathNodeType::Sky: onSurface = true; break;
                }
                const bool buried = std::any_of(solid.begin(), solid.end(), [&](const Box& b) { return b.Contains(p); });
                // A floor point may sink into its surface, so being buried is an error only for
                // wall and sky points. A buried wall point has distance 0 and passes the surface
                // test, which is why `buried` is tested separately and picks the message.
                if (!onSurface || (buried && node->pathNodeType != PathNodeType::Plane))
                    Error(file, object, "",
                          Concat(where, buried ? ": the path point is inside a solid object"
                                               : ": the path point is off every surface of the room"));
                // One visible point of a node with creatures is enough for the whole wave. The
                // target is raised by 0.05 so that it does not lie in the floor itself.
                if (creatures && view && !Blocked(sight, view->transform()->position(), p + Vector3(0, 0.05f, 0)))
                    seen = true;
            }
        }
        // Silent when there is no viewpoint or no populated node with points, as there was nothing
        // to look at.
        if (looked && view && !seen)
            Error(file, PathOf(wave->gameObject()), "",
                  Concat(where, ": no path point of the wave can be seen from its viewpoint ", PathOf(view)));
    }
}

void LevelValidator::CheckCombustibles(const std::string& file, const GameObject& root) {
    for (Transform* t : root.GetComponentsInChildren<Transform>(true))
        if (t->gameObject()->CompareTag(Tag::COMBUSTIBLE) && t->childCount() > 0)
            Error(file, PathOf(t->gameObject()), "tag",
                  "\"combustible\" on an object with children: flames light only an object without children, "
                  "so this one never burns");
}

// ---- the level track ----

void LevelValidator::CheckUnlockTrack(const GameData& gd) {
    for (const UnlockData* entry : gd.unlockDataList) {
        // The unlock falls at the end of the level before entry->level: an entry for level 6 is
        // tested against level 5. Entries with an order below 1 are passed over.
        if (entry->order < 1 || !gd.IsRewardLevel(entry->level - 1)) continue;
        Error(CONFIG_FILE_NAME, Concat("unlockDatas id ", entry->id), "needLevel",
              Concat("unlocks at the end of level ", entry->level - 1,
                     ", a reward level: the unlock panel skips reward levels, so the entry is never unlocked"));
    }
    for (const ArmsData& arms : gd.armsDatas) {
        if (arms.isSenior == 0) continue;
        // Order 0 counts as being on the track here, although the loop above starts at 1; only a
        // negative order leaves the weapon without an entry.
        const bool onTrack = std::any_of(gd.unlockDatas.begin(), gd.unlockDatas.end(), [&](const UnlockData& e) {
            return e.typeName == UnlockManager::ARMS_DATAS && e.typeId == arms.id && e.order >= 0;
        });
        if (!onTrack)
            Error(CONFIG_FILE_NAME, Concat("armsDatas id ", arms.id), "isSenior",
                  "a senior weapon with no unlock entry on the level track: the shop sells only ordinary weapons, "
                  "so nothing can give it");
    }
}

}  // namespace sk
