#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Bounds.h"
#include "platform/render/Texture.h"

namespace sk {

class Material;
class Mesh;

// A coarser stand-in for a mesh, drawn while the mesh covers less than `screenHeight` of the
// view's height (the bounds' sphere, as a share of the height: 0.05 is 64 px of 1280).
struct MeshLod {
    std::shared_ptr<Mesh> mesh;
    float screenHeight = 0;
};

// Where each level of detail takes over, finer to coarser: the round primitives' and the models'.
inline constexpr float kLodScreenHeights[] = {0.055f, 0.02f};

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

// A range of the index list drawn with one material (material i draws sub-mesh i).
struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

// Triangles in object space; front faces wind counter-clockwise as seen from outside, so in the
// left-handed world a face normal is Cross(c - a, b - a).
// Meshes come from primitives (Resources::Load<Mesh>("primitive:box"), or Mesh::Primitive) and
// glTF 2.0 files (Resources::Load<Mesh>("Models/chair") reads Models/chair.gltf or .glb).
class Mesh {
public:
    std::string name;

    // Replaces the geometry. Missing normals are computed; no sub-meshes means one for all.
    void Set(std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<Vector2> uv,
             std::vector<uint32_t> indices, std::vector<SubMesh> subMeshes = {});
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<SubMesh>& subMeshes() const { return subMeshes_; }
    // Colours per vertex (baked light in a model's vertex colours) multiplying the material's;
    // empty means white. Set() clears them; a list of another length than the vertices is refused.
    void SetColors(std::vector<Color> colors);
    const std::vector<Color>& colors() const { return colors_; }
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    const Bounds& bounds() const { return bounds_; }
    // Grows with every change, so a backend knows when to upload again.
    uint32_t revision() const { return revision_; }

    // Materials that came with a model file, used where a renderer names none.
    std::vector<std::shared_ptr<Material>> materials;

    // Levels of detail, finer to coarser (screenHeight decreasing); each has this mesh's
    // sub-meshes (some may be empty). The built-in round shapes come with theirs, model parts
    // with their <part>_LOD1 / _LOD2 nodes.
    std::vector<MeshLod> lods;
    // What to draw when the mesh covers `screenHeight` of the view: itself or one of its lods.
    const Mesh& ForScreenHeight(float screenHeight) const;

    // One shared instance per primitive: unit size, centred on the origin (the plane is 10 x 10
    // facing up, the quad 1 x 1 facing -z, the capsule 2 tall and 1 wide, the cylinder 2 tall).
    static const std::shared_ptr<Mesh>& Primitive(PrimitiveType type);
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
    // "box" / "cube", "sphere", "capsule", "cylinder", "plane", "quad"; false for other names.
    static bool PrimitiveFromName(const std::string& name, PrimitiveType& out);

    // Backend side.
    GpuResource* gpu() const { return gpu_.get(); }
    void SetGpu(std::unique_ptr<GpuResource> gpu) const { gpu_ = std::move(gpu); }

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<uint32_t> indices_;
    std::vector<SubMesh> subMeshes_;
    std::vector<Color> colors_;
    Bounds bounds_;
    uint32_t revision_ = 0;
    mutable std::unique_ptr<GpuResource> gpu_;
};

}  // namespace sk
