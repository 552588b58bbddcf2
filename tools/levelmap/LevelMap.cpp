/*
 * Draws one level from above as a picture with a legend. Mesh boxes are gathered first, because
 * the room's extent sets the frame and the frame sets the scale by which Picture turns world x and
 * z into pixels. After that, later drawing covers earlier: furniture from low to high, hiding
 * places, view cones, then paths with their spawn points. Labels placed through Picture share one
 * list, so that they avoid each other. The text for each wave is collected while its paths are
 * drawn and printed last, under the legend.
 */
#include "levelmap/LevelMap.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "common/Raster.h"
#include "creatures/PathNode.h"
#include "creatures/Region.h"
#include "creatures/SpiderPath.h"
#include "creatures/Tag.h"
#include "platform/core/GameObject.h"
#include "platform/core/Text.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Outline.h"
#include "platform/render/RendererComponent.h"

namespace sk::tools {
namespace {

// In pixels. Together they make a picture of 1368 by 1004: 24 + 900 + 24 + 420 across, 56 + 900 +
// 2 * 24 down.
constexpr int kMap = 900, kLegend = 420, kTitle = 56, kPad = 24;
constexpr float kMetreMargin = 0.35f;  // around the room

constexpr Rgb kPaper{250, 250, 247}, kInk{35, 35, 42}, kFurnitureEdge{120, 120, 128}, kWall{72, 72, 84};
constexpr Rgb kFloorPath{30, 150, 60}, kWallPath{30, 90, 220}, kAirPath{190, 40, 190};
constexpr Rgb kSpawn{225, 30, 30}, kView{245, 190, 30}, kViewEdge{190, 140, 0}, kHiding{245, 125, 0};
constexpr Rgb kWarning{200, 30, 30};

using Xz = std::pair<float, float>;

// One mesh box flattened onto the floor. Its heights are kept to set the drawing order and to tell
// floor, ceiling, walls and overhead pieces apart. The grey stays when the mesh has no material.
struct Piece {
    Raster::Points hull;  // world x, z
    float bottom = 0, top = 0;
    Rgb colour{200, 200, 200};
};

// Convex hull by Andrew's monotone chain: sort by x then z, build the lower chain left to right
// and the upper one back. Fewer than three distinct points come back as they are. The vector is
// taken by value because it is sorted and thinned here.
Raster::Points Hull(std::vector<Xz> p) {
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return p;
    // Positive when o, a, b turn left: (0,0), (1,0), (1,1) gives 1. Zero means they lie on one
    // line.
    auto cross = [](Xz o, Xz a, Xz b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    // Room for both chains before any trimming.
    std::vector<Xz> h(2 * p.size());
    size_t k = 0;
    // A point that makes no left turn is dropped again; the test against 0 inclusive also removes
    // points in the middle of a straight edge.
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // Starts at the second to last point, as the last one already ends the lower chain. The limit
    // t keeps the upper chain from removing points of the lower.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    // The upper chain ends on the starting point, which would otherwise stand twice: the four
    // corners of a square give k = 5 and a hull of 4.
    h.resize(k - 1);
    return h;
}

// Shoelace formula. The absolute value makes the direction of the corners irrelevant; a 2 by 3
// rectangle sums to 12 and gives 6. A point or a line gives 0.
float Area(const Raster::Points& poly) {
    float a = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Xz& p = poly[i];
        const Xz& q = poly[(i + 1) % poly.size()];
        a += p.first * q.second - q.first * p.second;
    }
    return std::fabs(a) * 0.5f;
}

// Shown in the picture: active itself and every ancestor below `root` (a room is inactive
// until its level loads it).
bool Shown(const GameObject* g, const GameObject* root) {
    for (; g && g != root; g = g->parentObject())
        if (!g->activeSelf()) return false;
    return true;
}

// The box of every drawn mesh under `root`, carried to the world and seen from above.
void AddPieces(const GameObject* root, const Matrix4x4& toWorld, std::vector<Piece>& out) {
    // Either the room or the region may be absent; the map is then drawn from the other.
    if (!root) return;
    // Inactive objects are searched too and then sorted out by Shown, because the root itself may
    // be inactive while its contents belong in the picture.
    for (RendererComponent* r : root->GetComponentsInChildren<RendererComponent>(true)) {
        if (!r->mesh || !Shown(r->gameObject(), root)) continue;
        const Bounds b = r->mesh->bounds();
        // The object's own matrix applies first, then the placing of its whole tree: identity for
        // the room, regionToWorld for the level.
        const Matrix4x4 m = toWorld * r->transform()->localToWorldMatrix();
        Piece piece;
        std::vector<Xz> corners;
        // Reversed limits, so that the first corner sets both.
        piece.bottom = 1e9f;
        piece.top = -1e9f;
        // The three low bits of i pick the signs for x, y and z: i = 5 is +x, -y, +z. All eight
        // corners are needed, since after a rotation any of them can be outermost.
        for (int i = 0; i < 8; ++i) {
            const Vector3 c = b.center + Vector3(i & 1 ? b.extents.x : -b.extents.x, i & 2 ? b.extents.y : -b.extents.y,
                                                 i & 4 ? b.extents.z : -b.extents.z);
            const Vector3 w = m.MultiplyPoint3x4(c);
            corners.emplace_back(w.x, w.z);
            piece.bottom = std::min(piece.bottom, w.y);
            piece.top = std::max(piece.top, w.y);
        }
        piece.hull = Hull(corners);
        if (auto mat = r->sharedMaterial()) {
            // Clamped before the cast, because a brighter value such as 1.5 would not fit in a
            // byte.
            const Color c = mat->color;
            piece.colour = {static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255),
                            static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255),
                            static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255)};
        }
        out.push_back(std::move(piece));
    }
}

// The hiding pieces: each object tagged "conceal_place" stands for the nearest piece above it
// that carries the outline (a wardrobe for its doors), else for itself.
void AddHidingPlaces(const GameObject* root, std::set<const GameObject*>& out) {
    if (!root) return;
    std::vector<const GameObject*> stack{root};
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        for (Transform* c : g->transform()->children()) stack.push_back(c->gameObject());
        if (!g->CompareTag(Tag::CONCEAL_PLACE) || !Shown(g, root)) continue;
        const GameObject* piece = g;
        // The search begins at the tagged object itself and stops below root, so an outline on
        // root is not considered.
        for (const GameObject* p = g; p && p != root; p = p->parentObject())
            if (p->GetComponent<Outline>()) {
                piece = p;
                break;
            }
        // A set, so two tagged doors of one piece lead to a single outline and label.
        out.insert(piece);
    }
}

// Moves each channel towards white by the share t: 200 at 0.45 becomes 224, the fraction being cut
// off.
Rgb Lighter(Rgb c, float t) {
    auto mix = [t](uint8_t v) { return static_cast<uint8_t>(v + (255 - v) * t); };
    return {mix(c.r), mix(c.g), mix(c.b)};
}

// Every kind other than Wall and Sky counts as floor, here as in KindName, Marker and PathLine. A
// new kind needs a case in all four.
Rgb KindColour(PathNodeType kind) {
    switch (kind) {
        case PathNodeType::Wall: return kWallPath;
        case PathNodeType::Sky: return kAirPath;
        default: return kFloorPath;
    }
}

const char* KindName(PathNodeType kind) {
    switch (kind) {
        case PathNodeType::Wall: return "wall";
        case PathNodeType::Sky: return "air";
        default: return "floor";
    }
}

// Each table entry holds a pointer to the node's counter for that creature, so a new entry shows
// up here by itself. Counts of 0 or less are skipped, and counts above 1 add an "s" to the name.
std::string Creatures(const PathNode& n) {
    std::string out;
    for (const CreatureKind& kind : creatureKinds)
        if (int count = n.*kind.count; count > 0)
            out += Concat(out.empty() ? "" : ", ", count, " ", kind.name, count > 1 ? "s" : "");
    return out.empty() ? "no creature" : out;
}

class Picture {
public:
    // The longer side fills the map area; a frame that is not square would leave the rest of the
    // shorter side empty, so the caller squares it first.
    Picture(float minX, float maxX, float minZ, float maxZ)
        : img_(kPad + kMap + kPad + kLegend, kTitle + kMap + 2 * kPad, kPaper), minX_(minX), maxZ_(maxZ) {
        scale_ = kMap / std::max(maxX - minX, maxZ - minZ);
    }

    Raster& img() { return img_; }
    float scale() const { return scale_; }
    // Image rows count downwards, so z is measured from the top edge. With minX -4.5, maxZ 4.5 and
    // 100 pixels to the metre, the world origin lands on (474, 530).
    Xz At(float x, float z) const { return {kPad + (x - minX_) * scale_, kTitle + kPad + (maxZ_ - z) * scale_}; }
    Xz At(Vector3 p) const { return At(p.x, p.z); }
    Raster::Points At(const Raster::Points& world) const {
        Raster::Points out;
        for (auto [x, z] : world) out.push_back(At(x, z));
        return out;
    }

    // A label on a light plate, so that it reads over lines; moved up or down off the labels
    // already placed.
    void Label(Xz at, const std::string& text, float size, Rgb colour) {
        const float w = Raster::TextWidth(text, size), h = size * 1.3f;
        float x = at.first, y = at.second;
        for (int i = 0; i < 12; ++i) {
            // Tries the wanted place, then one line down, one up, two down, two up, and so on, to
            // six lines down. x stays fixed.
            const float tryY = at.second + ((i + 1) / 2) * h * (i % 2 ? 1 : -1);
            bool free = true;
            // Plates that merely touch do not count as overlapping.
            for (const auto& [a, b] : labels_)
                if (x < b.first && x + w > a.first && tryY < b.second && tryY + h > a.second) free = false;
            // When all twelve places are taken, y keeps the wanted position and the label
            // overlaps.
            if (free) {
                y = tryY;
                break;
            }
        }
        // The stored rectangle is the plate as drawn, margin included, so later labels keep clear
        // of the plate and not just of its text.
        labels_.push_back({{x - 3, y - 2}, {x + w + 3, y + h - 2}});
        img_.FillRect(x - 3, y - 2, x + w + 3, y + h - 2, kPaper, 0.85f);
        img_.Text(x, y, text, size, colour);
    }

    // The shape tells the kind as well as the colour does. r is roughly half the marker's size,
    // and the triangle points up.
    void Marker(PathNodeType kind, Xz p, float r, Rgb c) {
        switch (kind) {
            case PathNodeType::Wall: img_.FillRect(p.first - r, p.second - r, p.first + r, p.second + r, c); break;
            case PathNodeType::Sky:
                img_.FillPolygon({{p.first, p.second - r * 1.2f}, {p.first + r * 1.1f, p.second + r * 0.8f},
                                  {p.first - r * 1.1f, p.second + r * 0.8f}},
                                 c);
                break;
            default: img_.Disc(p.first, p.second, r, c); break;
        }
    }

    void PathLine(PathNodeType kind, const Raster::Points& pts, bool closed, Rgb c) {
        switch (kind) {
            case PathNodeType::Wall: img_.DashedPolyline(pts, closed, 3, 12, 7, c); break;
            case PathNodeType::Sky: img_.DashedPolyline(pts, closed, 3.5f, 2, 7, c); break;
            default: img_.Polyline(pts, closed, 3, c); break;
        }
    }

private:
    Raster img_;
    float minX_, maxZ_, scale_ = 1;
    std::vector<std::pair<Xz, Xz>> labels_;  // placed plates: top-left, bottom-right
};

// Starts inverted, so the first Add sets all four sides and empty() holds until then. A single
// point is not empty, though it has no width.
struct Bounds2 {
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    void Add(float x, float z) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minZ = std::min(minZ, z), maxZ = std::max(maxZ, z);
    }
    bool empty() const { return minX > maxX; }
};

// Where a ray from (x, z) along (dx, dz) leaves the box.
float Exit(const Bounds2& b, float x, float z, float dx, float dz) {
    // Only the sides the ray heads for can stop it, and the nearest wins. From the centre of a box
    // reaching 3 each way, direction (0.6, 0.8) gives 5 and 3.75, so 3.75. Components near zero
    // are skipped to avoid dividing by them.
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (b.maxX - x) / dx);
    if (dx < -1e-6f) t = std::min(t, (b.minX - x) / dx);
    if (dz > 1e-6f) t = std::min(t, (b.maxZ - z) / dz);
    if (dz < -1e-6f) t = std::min(t, (b.minZ - z) / dz);
    // From outside the box the distance can come out negative; 0 keeps the ray from running
    // backwards.
    return std::max(0.0f, t);
}

}  // namespace

bool DrawLevelMap(const LevelMapInput& in, const std::string& file) {
    std::vector<Piece> roomPieces, levelPieces;
    AddPieces(in.room, Matrix4x4::identity, roomPieces);
    AddPieces(in.region, in.regionToWorld, levelPieces);
    const Region* region = in.region ? in.region->GetComponentInChildren<Region>(true) : nullptr;
    // World position of an object in the region; not for objects of the room, which need no
    // placing.
    auto world = [&](const GameObject* g) { return in.regionToWorld.MultiplyPoint3x4(g->transform()->position()); };

    // The frame: the room, or (a room with nothing in it) the level's own points.
    Bounds2 room;
    for (const Piece& p : roomPieces)
        for (auto [x, z] : p.hull) room.Add(x, z);
    // Kept now, because room is about to be filled from the level's points and later steps still
    // need to know that there was no geometry.
    const bool emptyRoom = room.empty();
    if (emptyRoom && region)
        for (const auto& path : region->spiderPaths)
            if (path)
                for (const auto& root : path->pathNodes)
                    if (const PathNode* node = root ? root->GetComponentInChildren<PathNode>(true) : nullptr)
                        for (Transform* t : node->transform()->children()) room.Add(world(t->gameObject()).x, world(t->gameObject()).z);
    if (emptyRoom && region)
        for (const auto& view : region->cameraPos)
            if (view) room.Add(world(view.get()).x, world(view.get()).z);
    // With no points either, a square of 7 m stands in.
    if (room.empty()) room = {-3.5f, 3.5f, -3.5f, 3.5f};
    // The extra metre also gives a size to a frame made from a single point, which would otherwise
    // have no extent to scale by.
    if (emptyRoom) room = {room.minX - 1, room.maxX + 1, room.minZ - 1, room.maxZ + 1};
    Bounds2 frame{room.minX - kMetreMargin, room.maxX + kMetreMargin, room.minZ - kMetreMargin, room.maxZ + kMetreMargin};
    // Makes the frame square by widening the shorter side equally at both ends: a 6 by 4 m room is
    // 6.7 by 4.7 with its margin, and 1 m more at each end of z makes 6.7 by 6.7.
    const float extra = std::fabs((frame.maxX - frame.minX) - (frame.maxZ - frame.minZ)) / 2;
    if (frame.maxX - frame.minX < frame.maxZ - frame.minZ) frame.minX -= extra, frame.maxX += extra;
    else frame.minZ -= extra, frame.maxZ += extra;
    Picture pic(frame.minX, frame.maxX, frame.minZ, frame.maxZ);
    Raster& img = pic.img();

    img.Text(kPad, 14, in.title, 22, kInk);
    if (emptyRoom) img.Text(kPad, kTitle + kPad + 8, "the room has no geometry: nothing to stand in or walk on", 18, kWarning);

    // Furniture, lowest first; the floor as the ground, the ceiling left out.
    const float roomArea = (room.maxX - room.minX) * (room.maxZ - room.minZ);
    // Pointers into the two lists, which therefore must not grow from here on.
    std::vector<const Piece*> pieces;
    for (const auto* list : {&roomPieces, &levelPieces})
        for (const Piece& p : *list) pieces.push_back(&p);
    // Higher pieces are painted over lower ones. A stable sort keeps equal heights in listing
    // order, room before level.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece* a, const Piece* b) { return a->top < b->top; });
    for (const Piece* p : pieces) {
        // A piece over more than half the room's area is floor or ceiling, and its height decides
        // which. In an empty room the area comes from path points, so the test is off.
        const bool spansRoom = !emptyRoom && Area(p->hull) > 0.5f * roomArea;
        if (spansRoom && p->bottom > 1.5f) continue;  // ceiling
        const Raster::Points poly = pic.At(p->hull);
        if (spansRoom) {
            img.FillPolygon(poly, Lighter(p->colour, 0.55f));
            continue;
        }
        Bounds2 box;
        for (auto [x, z] : p->hull) box.Add(x, z);
        // Tall and thin along x or z: 4 by 0.1 m and 2.7 m high is a wall. One standing at an
        // angle has a wide box and is drawn as furniture.
        const bool wall = p->top - p->bottom > 2.5f && std::min(box.maxX - box.minX, box.maxZ - box.minZ) < 0.25f;
        // Only outlined, so that what stands beneath stays visible.
        if (p->bottom > 2.2f) {  // hangs above the player's head
            img.DashedPolyline(poly, true, 1.2f, 5, 4, kFurnitureEdge);
            continue;
        }
        img.FillPolygon(poly, wall ? kWall : Lighter(p->colour, 0.45f));
        img.Polyline(poly, true, 1.2f, wall ? kWall : kFurnitureEdge);
    }

    // Hiding places.
    std::set<const GameObject*> hiding;
    AddHidingPlaces(in.room, hiding);
    AddHidingPlaces(in.region, hiding);
    for (const GameObject* g : hiding) {
        std::vector<Piece> parts;
        // The set mixes pieces of room and region, so each takes the matrix of the tree it belongs
        // to.
        AddPieces(g, in.region && g->transform()->IsChildOf(in.region->transform()) ? in.regionToWorld : Matrix4x4::identity,
                  parts);
        // One hull around the parts' hulls gives a single outline, which also spans gaps between
        // them.
        std::vector<Xz> all;
        for (const Piece& p : parts) all.insert(all.end(), p.hull.begin(), p.hull.end());
        // A place without any drawn mesh has no shape to outline.
        if (all.empty()) continue;
        const Raster::Points hull = pic.At(Hull(all));
        img.FillPolygon(hull, kHiding, 0.18f);
        img.Polyline(hull, true, 4, kHiding);
        // The label is centred on the mean of the hull's corners.
        float cx = 0, cy = 0;
        for (auto [x, y] : hull) cx += x, cy += y;
        const std::string name = g->name();
        pic.Label({cx / hull.size() - Raster::TextWidth(name, 13) / 2, cy / hull.size() - 8}, name, 13, kHiding);
    }

    // Half the horizontal angle of view, in radians. The aspect scales the tangent, not the angle:
    // 60 degrees vertical at an aspect of 0.5 gives atan(0.577 * 0.5), about 16 degrees each side.
    const float halfFov = std::atan(std::tan(in.verticalFov * 0.5f * 3.14159265f / 180) * in.aspect);
    auto drawView = [&](const GameObject* view, const std::string& label) {
        const Vector3 p = world(view);
        // A direction, so the region's rotation applies but not its offset.
        const Vector3 f = in.regionToWorld.MultiplyVector(view->transform()->forward());
        // Measured from +z towards +x, which is why sine gives x and cosine z below.
        const float yaw = std::atan2(f.x, f.z);
        Raster::Points cone{pic.At(p)};
        // 25 rays from edge to edge of the view, each ended at the room's border rather than the
        // frame's. A room corner between two rays is cut off slightly.
        for (int i = 0; i <= 24; ++i) {
            const float a = yaw - halfFov + 2 * halfFov * i / 24.0f;
            const float dx = std::sin(a), dz = std::cos(a);
            const float t = Exit(room, p.x, p.z, dx, dz);
            cone.push_back(pic.At(p.x + dx * t, p.z + dz * t));
        }
        img.FillPolygon(cone, kView, 0.22f);
        img.Polyline(cone, true, 1.5f, kViewEdge);
        const Xz at = pic.At(p);
        img.Disc(at.first, at.second, 7, kInk);
        // A short stroke in the viewing direction; y is subtracted because image rows run
        // downwards.
        img.Line(at.first, at.second, at.first + std::sin(yaw) * 18, at.second - std::cos(yaw) * 18, 3, kInk);
        pic.Label({at.first + 10, at.second + 4}, label, 14, kInk);
    };

    // The legend's list of waves, filled while the paths are drawn.
    std::vector<std::pair<std::string, Rgb>> waves;
    if (region) {
        // The number is the place in the list, so an empty entry leaves a gap instead of shifting
        // those after it.
        for (size_t i = 0; i < region->cameraPos.size(); ++i)
            if (const GameObject* v = region->cameraPos[i].get()) drawView(v, Concat("V", i + 1));
        for (size_t w = 0; w < region->spiderPaths.size(); ++w) {
            const SpiderPath* path = region->spiderPaths[w].get();
            if (!path) continue;
            const bool hidden = static_cast<bool>(path->outLinePlace);
            // A hidden wave may bring its own viewpoint, labelled with the wave's number: V3h
            // belongs to W3.
            if (hidden && path->viewNode) drawView(path->viewNode.get(), Concat("V", w + 1, "h"));
            std::string kinds, creatures;
            Rgb first = kInk;
            for (const auto& root : path->pathNodes) {
                const PathNode* node = root ? root->GetComponentInChildren<PathNode>(true) : nullptr;
                if (!node) continue;
                const Rgb c = KindColour(node->pathNodeType);
                // The wave's legend line takes the colour of its first path, even when others
                // follow.
                if (kinds.empty()) first = c;
                kinds += Concat(kinds.empty() ? "" : "+", KindName(node->pathNodeType));
                // Added before the points are tested, so a path without points still appears in
                // the legend.
                creatures += Concat(creatures.empty() ? "" : "; ", Creatures(*node));
                Raster::Points pts;
                for (Transform* t : node->transform()->children()) pts.push_back(pic.At(world(t->gameObject())));
                if (pts.empty()) continue;
                // Clamp paths stay open; every other move type is drawn back to its start.
                pic.PathLine(node->pathNodeType, pts, node->pathNodeMoveType != PathNodeMoveType::Clamp, c);
                for (const Xz& p : pts) pic.Marker(node->pathNodeType, p, 6, c);
                // Creature k starts on point k; those beyond the points start on the first.
                const int count = std::max(0, node->CreatureCount());
                for (int k = 0; k < std::min<int>(count, static_cast<int>(pts.size())); ++k)
                    img.Ring(pts[k].first, pts[k].second, 11, 2.5f, kSpawn);
                // The first point holds its own creature and all surplus ones: 5 creatures on 3
                // points give "x3".
                if (count > static_cast<int>(pts.size()))
                    pic.Label({pts[0].first + 12, pts[0].second - 22}, Concat("x", count - pts.size() + 1), 13, kSpawn);
                // root is a reference, so comparing addresses finds the first entry, and a wave
                // with several paths gets its number once.
                if (&root == &path->pathNodes.front())
                    pic.Label({pts[0].first - 30, pts[0].second + 8}, Concat("W", w + 1), 15, c);
            }
            if (hidden) {
                const Xz at = pic.At(world(path->outLinePlace.get()));
                pic.Label({at.first + 8, at.second + 6}, Concat("W", w + 1, " hides here"), 13, kHiding);
            }
            std::string line = Concat("W", w + 1, "  ", kinds.empty() ? "no path" : kinds, hidden ? ", hidden" : "",
                                      ", ends ", FormatOneDecimal(path->endTime), " s: ", creatures);
            waves.emplace_back(std::move(line), first);
        }
    }

    // Legend.
    const float lx = kPad + kMap + kPad + 10;
    // The running height of the legend column; each entry and each wave line moves it down.
    float ly = kTitle + kPad;
    // The plate's height is fixed: the heading and nine entries take 32 + 9 * 28 = 284 of its 300
    // pixels. A tenth entry needs a taller plate.
    img.FillRect(lx - 10, ly - 10, lx + kLegend - 14, ly + 300, {240, 240, 236});
    img.Text(lx, ly, "Legend", 18, kInk);
    ly += 32;
    // The symbol is drawn around the point it receives, centred on the text line. A wide symbol
    // must pass its own textX.
    auto entry = [&](const char* text, auto&& symbol, float textX = 60) {
        symbol(lx + 26, ly + 9);
        img.Text(lx + textX, ly, text, 15, kInk);
        ly += 28;
    };
    // Uses the map's own line and marker drawing, so the legend follows any change to them.
    auto pathEntry = [&](PathNodeType kind, const char* text) {
        entry(text, [&](float x, float y) {
            pic.PathLine(kind, {{x - 22, y}, {x + 22, y}}, false, KindColour(kind));
            pic.Marker(kind, {x, y}, 6, KindColour(kind));
        });
    };
    pathEntry(PathNodeType::Plane, "floor path (point markers: circles)");
    pathEntry(PathNodeType::Wall, "wall path (squares)");
    pathEntry(PathNodeType::Sky, "air path (triangles)");
    entry("spawn point (x n: creatures on it)", [&](float x, float y) { img.Ring(x, y, 11, 2.5f, kSpawn); });
    entry("viewpoint V1.. and its view", [&](float x, float y) {
        img.FillPolygon({{x - 22, y + 8}, {x + 22, y - 12}, {x + 22, y + 12}}, kView, 0.35f);
        img.Disc(x - 18, y + 6, 6, kInk);
    });
    entry("hiding place (Vnh: its viewpoint)", [&](float x, float y) {
        img.FillRect(x - 18, y - 10, x + 18, y + 10, kHiding, 0.18f);
        img.Polyline({{x - 18, y - 10}, {x + 18, y - 10}, {x + 18, y + 10}, {x - 18, y + 10}}, true, 4, kHiding);
    });
    entry("furniture (room colours)", [&](float x, float y) {
        img.FillRect(x - 18, y - 10, x + 18, y + 10, {210, 190, 170});
        img.Polyline({{x - 18, y - 10}, {x + 18, y - 10}, {x + 18, y + 10}, {x - 18, y + 10}}, true, 1.2f, kFurnitureEdge);
    });
    entry("wall, door; dashed: overhead", [&](float x, float y) { img.FillRect(x - 18, y - 4, x + 18, y + 4, kWall); });
    // Picks a length that keeps the bar readable: at 134 pixels to the metre it shows 1 m, above
    // 200 half a metre, below 60 two metres.
    const float metres = pic.scale() > 200 ? 0.5f : (pic.scale() < 60 ? 2.0f : 1.0f);
    const float bar = metres * pic.scale();
    // The bar begins at lx + 4, so a text offset of 14 + bar leaves 10 pixels after its end.
    entry(metres == 1 ? "1 m" : (metres < 1 ? "0.5 m" : "2 m"), [&](float x, float y) {
        img.Line(x - 22, y, x - 22 + bar, y, 3, kInk);
        img.Line(x - 22, y - 6, x - 22, y + 6, 2, kInk);
        img.Line(x - 22 + bar, y - 6, x - 22 + bar, y + 6, 2, kInk);
    }, 14 + bar);

    ly += 26;
    img.Text(lx, ly, "Waves", 18, kInk);
    ly += 30;
    for (const auto& [text, colour] : waves) {
        // Wrapped by words to the legend's width.
        std::string lineText;
        for (const std::string& word : Split(text, ' ')) {
            const std::string tried = lineText.empty() ? word : lineText + " " + word;
            // A line is broken only when it already holds something, so a word wider than the
            // column still gets printed, on a line of its own.
            if (!lineText.empty() && Raster::TextWidth(tried, 14) > kLegend - 30) {
                img.Text(lx, ly, lineText, 14, colour);
                ly += 19;
                // Continuation lines are indented, and the indent counts towards their width.
                lineText = "    " + word;
            } else {
                lineText = tried;
            }
        }
        // The loop leaves the last line unprinted.
        img.Text(lx, ly, lineText, 14, colour);
        ly += 26;
    }
    // Placed from the bottom of the map, independent of how far the wave list reaches.
    img.Text(lx, kTitle + kPad + kMap - 20, "seen from above: x to the right, z (forward) up", 13, kFurnitureEdge);
    // The result is that of writing the file; absent or empty level data does not make it fail.
    return img.Save(file);
}

}  // namespace sk::tools
