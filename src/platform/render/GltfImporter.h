#pragma once
#include <memory>
#include <string>

namespace sk {

class Mesh;

// Reads a glTF 2.0 model (.gltf with its buffers and images, or .glb) into one mesh: every node
// of the default scene with its transform baked in, one sub-mesh per triangle primitive, and a
// material per sub-mesh from the file's base colour, texture, emission and alpha mode. glTF is
// right-handed (+x left of a model facing +z); x is mirrored into our left-handed space.
// Files the model names must lie inside the asset root. COLOR_0 becomes the mesh's vertex colours.
// A `node` name reads only that node and its children, in the node's own frame: documents place a
// model's parts one by one ("mesh": "Models/Spider.glb#Head"); its siblings Head_LOD1 and
// Head_LOD2, where the file has them, become the part's levels of detail.
class GltfImporter {
public:
    static std::shared_ptr<Mesh> Load(const std::string& file, const std::string& node = "");
};

}  // namespace sk
