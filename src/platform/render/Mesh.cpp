/*
 * Checks and stores mesh geometry, picks the level of detail to draw and hands out the shared
 * primitives. Set brings its input into a consistent state before moving it into the members, so
 * normals and uv match the vertices in number and every index names a vertex. Set and SetColors
 * both raise the revision, which tells a backend to upload again. Primitives are made on first
 * request, by name through Resources or by type.
 */
#include "platform/render/Mesh.h"

#include <array>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/io/Resources.h"

namespace sk {

void Mesh::Set(std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<Vector2> uv,
               std::vector<uint32_t> indices, std::vector<SubMesh> subMeshes) {
    size_t n = vertices.size();
    // Indices past the vertices would read outside the buffers on the GPU: drop those triangles.
    std::vector<uint32_t> safe;
    safe.reserve(indices.size());
    size_t dropped = 0;
    // One or two indices left over at the end form no triangle and are skipped without being
    // counted as dropped: 8 indices keep two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] < n && indices[i + 1] < n && indices[i + 2] < n)
            safe.insert(safe.end(), {indices[i], indices[i + 1], indices[i + 2]});
        else
            ++dropped;
    }
    if (dropped) Debug::LogError(Concat("Mesh \"", name, "\": ", Str(static_cast<unsigned long>(dropped)),
                                        " triangles name vertices that do not exist and are dropped"));
    // Removing triangles shifts the ones behind them, so the given ranges would cover the wrong
    // indices. They are cleared, and one range over the whole list takes their place below.
    if (dropped || safe.size() != indices.size()) subMeshes.clear();
    if (normals.size() != n) {
        normals.assign(n, Vector3::zero);
        for (size_t i = 0; i + 2 < safe.size(); i += 3) {
            Vector3 a = vertices[safe[i]], b = vertices[safe[i + 1]], c = vertices[safe[i + 2]];
            // The cross product is twice as long as the triangle's area, so adding it unnormalised
            // lets large triangles count for more at shared vertices. Only the sum is brought to
            // unit length.
            Vector3 face = Vector3::Cross(c - a, b - a);  // area-weighted
            for (int k = 0; k < 3; ++k) normals[safe[i + k]] += face;
        }
        for (auto& v : normals) v = v.normalized();
    }
    if (uv.size() != n) uv.assign(n, Vector2::zero);
    if (subMeshes.empty()) subMeshes.push_back({0, static_cast<uint32_t>(safe.size())});
    for (auto& s : subMeshes) {
        // The start is clamped first so that the subtraction on the next line cannot wrap. With 12
        // indices, {9, 6} becomes {9, 3} and {20, 3} becomes {12, 0}; an empty range keeps its
        // place, so material i still belongs to sub-mesh i.
        if (s.indexStart > safe.size()) s.indexStart = static_cast<uint32_t>(safe.size());
        if (s.indexStart + s.indexCount > safe.size()) s.indexCount = static_cast<uint32_t>(safe.size()) - s.indexStart;
    }

    Bounds b;
    if (n > 0) {
        Vector3 mn = vertices[0], mx = vertices[0];
        for (const Vector3& v : vertices) {
            mn = Vector3::Min(mn, v);
            mx = Vector3::Max(mx, v);
        }
        b.SetMinMax(mn, mx);
    }
    vertices_ = std::move(vertices);
    normals_ = std::move(normals);
    uv_ = std::move(uv);
    indices_ = std::move(safe);
    subMeshes_ = std::move(subMeshes);
    // The old colours belonged to the old vertices, so SetColors has to be called after Set.
    colors_.clear();
    bounds_ = b;
    ++revision_;
}

const Mesh& Mesh::ForScreenHeight(float screenHeight) const {
    const Mesh* chosen = this;
    // The last match wins, which is why lods must run from finer to coarser. With thresholds 0.1,
    // 0.055 and 0.02, a height of 0.03 passes the first two and gets the mesh of the second.
    // Entries without a mesh are passed over.
    for (const MeshLod& lod : lods)
        if (lod.mesh && screenHeight < lod.screenHeight) chosen = lod.mesh.get();
    return *chosen;
}

void Mesh::SetColors(std::vector<Color> colors) {
    if (!colors.empty() && colors.size() != vertices_.size()) {
        Debug::LogError(Concat("Mesh \"", name, "\": ", Str(static_cast<unsigned long>(colors.size())),
                               " vertex colours for ", Str(static_cast<unsigned long>(vertices_.size())),
                               " vertices are left out"));
        colors.clear();
    }
    colors_ = std::move(colors);
    ++revision_;
}

// Names match exactly, including case, and `out` is left untouched when none does.
bool Mesh::PrimitiveFromName(const std::string& name, PrimitiveType& out) {
    static const std::array<std::pair<const char*, PrimitiveType>, 7> names{{
        {"box", PrimitiveType::Cube},
        {"cube", PrimitiveType::Cube},
        {"sphere", PrimitiveType::Sphere},
        {"capsule", PrimitiveType::Capsule},
        {"cylinder", PrimitiveType::Cylinder},
        {"plane", PrimitiveType::Plane},
        {"quad", PrimitiveType::Quad},
    }};
    for (auto& [n, t] : names)
        if (name == n) {
            out = t;
            return true;
        }
    return false;
}

const std::shared_ptr<Mesh>& Mesh::Primitive(PrimitiveType type) {
    // One slot per PrimitiveType, indexed by the enum's value, so a new type needs a larger array
    // here.
    static std::array<std::shared_ptr<Mesh>, 6> made;
    auto& slot = made[static_cast<size_t>(type)];
    if (!slot) slot = CreatePrimitive(type);
    return slot;
}

namespace {
const bool registered = [] {
    Resources::RegisterBuiltin(typeid(Mesh), "primitive", [](const std::string& name) -> std::shared_ptr<void> {
        PrimitiveType type;
        if (!Mesh::PrimitiveFromName(name, type)) return nullptr;
        return Mesh::Primitive(type);
    });
    return true;
}();
}  // namespace

}  // namespace sk
