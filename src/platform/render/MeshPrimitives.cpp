// The built-in shapes. Each is emitted as triangles with outward normals; the winding is then
// made to agree with the normals, so front faces are the outside ones.
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/Mesh.h"

namespace sk {
namespace {

// Collects one shape in three parallel arrays plus a list of triangle indices. Vertex returns the
// index that Triangle and Quad take, so corners must be added before the triangles that read their
// positions and normals back. Make moves the arrays into the mesh, so one Builder serves one
// shape.
struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<uint32_t> idx;

    uint32_t Vertex(Vector3 p, Vector3 normal, Vector2 t) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(t);
        return static_cast<uint32_t>(v.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        // The cross product takes c before b to suit the left-handed winding. Its sign against the
        // summed corner normals tells whether the triangle faces outwards; if not, two corners are
        // swapped, so callers may pass the corners in either order.
        Vector3 front = Vector3::Cross(v[c] - v[a], v[b] - v[a]);
        if (Vector3::Dot(front, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
        idx.insert(idx.end(), {a, b, c});
    }
    // The corners must run round the perimeter, because the square is split along the a-c
    // diagonal.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A flat face: centre, outward normal, half-axes seen from outside (right, up).
    void Face(Vector3 c, Vector3 normal, Vector3 right, Vector3 up) {
        uint32_t bl = Vertex(c - right - up, normal, {0, 1});
        uint32_t br = Vertex(c + right - up, normal, {1, 1});
        uint32_t tr = Vertex(c + right + up, normal, {1, 0});
        uint32_t tl = Vertex(c - right + up, normal, {0, 0});
        Quad(bl, br, tr, tl);
    }
    std::shared_ptr<Mesh> Make(const char* name) {
        auto m = std::make_shared<Mesh>();
        m->name = name;
        m->Set(std::move(v), std::move(n), std::move(uv), std::move(idx));
        return m;
    }
};

// Cuts of the round shapes: around the y axis and pole to pole (rings even, for the capsule's
// equator). The full cut for shapes seen up close; the coarser ones are their levels of detail,
// for when they cover less of the view than `screenHeight` (the bounds' sphere, over-counting a
// ball by about 1.7): a ball narrower than about 75 px of a 1280 px view is round to the eye
// with sixteen sides (its outline within 0.7 px of the circle), below 40 px with twelve, below
// 15 px with eight. Props and the interface's shapes are mostly that small.
struct Cut {
    int segments, rings;
    float screenHeight;
};
constexpr Cut kFullCut{24, 16, 0};
constexpr Cut kLodCuts[] = {{16, 12, 0.1f}, {12, 8, kLodScreenHeights[0]}, {8, 6, kLodScreenHeights[1]}};

// Seen from outside along -normal with `up`, right = Cross(up, -normal) (left-handed).
Vector3 RightOf(Vector3 normal, Vector3 up) { return Vector3::Cross(up, -normal); }

std::shared_ptr<Mesh> Cube() {
    Builder b;
    const Vector3 dirs[6] = {Vector3::right, Vector3::left, Vector3::up, Vector3::down, Vector3::forward, Vector3::back};
    for (Vector3 d : dirs) {
        // The top and bottom faces cannot use the y axis as their up direction, since it is
        // parallel to their normal and the cross product in RightOf would be zero. Each face adds
        // four vertices of its own, 24 in all, which keeps the edges hard.
        Vector3 up = (d.y != 0) ? Vector3::forward * (d.y > 0 ? 1.0f : -1.0f) : Vector3::up;
        b.Face(d * 0.5f, d, RightOf(d, up) * 0.5f, up * 0.5f);
    }
    return b.Make("Cube");
}

// A sphere of radius r, its upper half lifted by `stretch` and its lower half lowered by it
// (a capsule when stretch > 0).
std::shared_ptr<Mesh> Rounded(const char* name, float r, float stretch, Cut cut) {
    Builder b;
    const int rings = cut.rings, segments = cut.segments;
    float height = 2 * r + 2 * stretch;
    std::vector<std::vector<uint32_t>> grid;
    for (int ring = 0; ring <= rings; ++ring) {
        // The equator appears twice when stretched, once per half.
        int copies = (stretch > 0 && ring == rings / 2) ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
            double phi = Mathf::PI * ring / rings;
            float y = static_cast<float>(std::cos(phi)) * r;
            float ringR = static_cast<float>(std::sin(phi)) * r;
            bool upper = copies == 2 ? copy == 0 : ring < rings / 2;
            float lift = upper ? stretch : -stretch;
            std::vector<uint32_t> row;
            for (int s = 0; s <= segments; ++s) {
                double theta = 2 * Mathf::PI * s / segments;
                Vector3 normal(static_cast<float>(std::sin(theta)) * ringR / r, y / r,
                               static_cast<float>(std::cos(theta)) * ringR / r);
                Vector3 p(normal.x * r, y + lift, normal.z * r);
                row.push_back(b.Vertex(p, normal, {static_cast<float>(s) / segments, (height * 0.5f - p.y) / height}));
            }
            grid.push_back(std::move(row));
        }
    }
    for (size_t i = 0; i + 1 < grid.size(); ++i)
        for (int s = 0; s < segments; ++s) {
            uint32_t a = grid[i][s], c = grid[i][s + 1], d = grid[i + 1][s + 1], e = grid[i + 1][s];
            if (i == 0) b.Triangle(a, d, e);                    // north pole
            else if (i + 2 == grid.size()) b.Triangle(a, c, d); // south pole
            else b.Quad(a, c, d, e);
        }
    return b.Make(name);
}

std::shared_ptr<Mesh> Cylinder(Cut cut) {
    Builder b;
    const float r = 0.5f, h = 1.0f;
    const int segments = cut.segments;
    std::vector<uint32_t> top, bottom;
    for (int s = 0; s <= segments; ++s) {
        double theta = 2 * Mathf::PI * s / segments;
        Vector3 normal(static_cast<float>(std::sin(theta)), 0, static_cast<float>(std::cos(theta)));
        float u = static_cast<float>(s) / segments;
        top.push_back(b.Vertex(normal * r + Vector3(0, h, 0), normal, {u, 0}));
        bottom.push_back(b.Vertex(normal * r - Vector3(0, h, 0), normal, {u, 1}));
    }
    for (int s = 0; s < segments; ++s) b.Quad(top[s], top[s + 1], bottom[s + 1], bottom[s]);
    for (float side : {1.0f, -1.0f}) {
        Vector3 normal(0, side, 0);
        uint32_t centre = b.Vertex({0, h * side, 0}, normal, {0.5f, 0.5f});
        std::vector<uint32_t> rim;
        for (int s = 0; s <= segments; ++s) {
            double theta = 2 * Mathf::PI * s / segments;
            float x = static_cast<float>(std::sin(theta)), z = static_cast<float>(std::cos(theta));
            rim.push_back(b.Vertex({x * r, h * side, z * r}, normal, {0.5f + x * 0.5f, 0.5f - z * 0.5f}));
        }
        for (int s = 0; s < segments; ++s) b.Triangle(centre, rim[s], rim[s + 1]);
    }
    return b.Make("Cylinder");
}

std::shared_ptr<Mesh> Plane() {
    Builder b;
    // Half-axes of 5 make a single 10 x 10 square facing up.
    b.Face(Vector3::zero, Vector3::up, RightOf(Vector3::up, Vector3::forward) * 5.0f, Vector3::forward * 5.0f);
    return b.Make("Plane");
}

std::shared_ptr<Mesh> Quad() {
    Builder b;
    b.Face(Vector3::zero, Vector3::back, RightOf(Vector3::back, Vector3::up) * 0.5f, Vector3::up * 0.5f);
    return b.Make("Quad");
}

// The round shapes at each cut: the full one, its levels of detail attached.
template <class MakeAt>
std::shared_ptr<Mesh> WithLods(MakeAt make) {
    std::shared_ptr<Mesh> mesh = make(kFullCut);
    for (const Cut& cut : kLodCuts) mesh->lods.push_back({make(cut), cut.screenHeight});
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube: return Cube();
        case PrimitiveType::Sphere: return WithLods([](Cut c) { return Rounded("Sphere", 0.5f, 0.0f, c); });
        case PrimitiveType::Capsule: return WithLods([](Cut c) { return Rounded("Capsule", 0.5f, 0.5f, c); });
        case PrimitiveType::Cylinder: return WithLods([](Cut c) { return Cylinder(c); });
        case PrimitiveType::Plane: return Plane();
        case PrimitiveType::Quad: return Quad();
    }
    return Cube();
}

}  // namespace sk
