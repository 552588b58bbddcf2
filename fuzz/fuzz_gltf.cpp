// glTF models, binary and text.
#include "FuzzSupport.h"
#include "platform/render/GltfImporter.h"
#include "platform/render/Mesh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sk::fuzz::Init();
    sk::Debug::Capture quiet;
    // Models read their buffers from under the asset root: the scratch directory is it here.
    sk::Resources::SetRoot(sk::fuzz::Scratch());
    bool binary = size >= 4 && std::string(reinterpret_cast<const char*>(data), 4) == "glTF";
    sk::GltfImporter::Load(sk::fuzz::WriteScratch(binary ? "fuzz.glb" : "fuzz.gltf", data, size));
    return 0;
}
