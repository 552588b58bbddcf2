/*
 * Turns a mesh into interleaved GL buffers and keeps them attached to that mesh. Get is the way
 * in: it reuses the attached GlMesh, replaces it when it belongs to another context, and calls
 * Upload when the mesh's revision has moved on.
 */
#include "platform/render/gl/GlMesh.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/gl/GlContext.h"

namespace sk::gl {
namespace {

constexpr int kFloats = 14;  // position 3, normal 3, uv 2, smoothed normal 3, colour 3

struct PositionKey {
    int64_t x, y, z;
    bool operator==(const PositionKey& o) const { return x == o.x && y == o.y && z == o.z; }
};
struct PositionHash {
    size_t operator()(const PositionKey& k) const {
        return std::hash<int64_t>()(k.x * 73856093 ^ k.y * 19349663 ^ k.z * 83492791);
    }
};

// Normals averaged over vertices at the same place, so an outline shell has no gaps at hard edges.
std::vector<Vector3> SmoothNormals(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    std::unordered_map<PositionKey, Vector3, PositionHash> sums;
    auto key = [](Vector3 p) {
        // Snaps positions to a grid of 0.0001, so tiny differences still meet: 0.50001 and 0.50002
        // both become 5000.
        return PositionKey{std::llround(p.x * 1e4), std::llround(p.y * 1e4), std::llround(p.z * 1e4)};
    };
    for (size_t i = 0; i < v.size(); ++i) sums[key(v[i])] += n[i];
    std::vector<Vector3> out(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        Vector3 s = sums[key(v[i])];
        // Opposite normals, as on a two-sided sheet, cancel to nearly zero and cannot be
        // normalised; such a vertex keeps its own normal.
        out[i] = s.sqrMagnitude() > 1e-12f ? s.normalized() : n[i];
    }
    return out;
}

}  // namespace

GlMesh* GlMesh::Get(const Mesh& mesh) {
    auto* gm = dynamic_cast<GlMesh*>(mesh.gpu());
    if (!gm || !GlContext::Owns(gm->array_.generation())) {
        auto made = std::make_unique<GlMesh>();
        gm = made.get();
        // The mesh takes ownership and frees what it held before; `gm` stays valid until the next
        // SetGpu or the mesh's end.
        mesh.SetGpu(std::move(made));
    }
    if (gm->revision_ != mesh.revision()) gm->Upload(mesh);
    return gm;
}

void GlMesh::Upload(const Mesh& mesh) {
    if (!array_.created()) {
        // Each pair is a float count and a byte offset within a 56-byte vertex; the offsets must
        // follow the order in which `data` is filled below.
        constexpr size_t f = sizeof(float);
        array_.Init(kFloats * f, {{3, 0}, {3, 3 * f}, {2, 6 * f}, {3, 8 * f}, {3, 11 * f}});
    }
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& t = mesh.uv();
    const auto& c = mesh.colors();
    std::vector<Vector3> s = SmoothNormals(mesh);
    std::vector<float> data(v.size() * kFloats);
    // Normals and uvs are read by vertex index, so they must be as long as the vertex list.
    // Colours may be empty, which means white; their alpha is not stored.
    for (size_t i = 0; i < v.size(); ++i) {
        float* d = &data[i * kFloats];
        d[0] = v[i].x, d[1] = v[i].y, d[2] = v[i].z;
        d[3] = n[i].x, d[4] = n[i].y, d[5] = n[i].z;
        d[6] = t[i].x, d[7] = t[i].y;
        d[8] = s[i].x, d[9] = s[i].y, d[10] = s[i].z;
        Color col = c.empty() ? Color::white : c[i];
        d[11] = col.r, d[12] = col.g, d[13] = col.b;
    }
    // glBufferData fills whatever is bound to its target, so the binding has to come first.
    array_.BindBuffers();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    const auto& idx = mesh.indices();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
                 GL_STATIC_DRAW);
    revision_ = mesh.revision();
}

}  // namespace sk::gl
