// Scene and template documents.
#include "FuzzSupport.h"
#include "platform/core/World.h"
#include "platform/io/Document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sk::fuzz::Init();
    sk::Debug::Capture quiet;
    sk::Scene* scene = sk::World::CreateScene("Fuzz", true);
    sk::Document::LoadText(sk::fuzz::Text(data, size), "fuzz.json", scene);
    sk::World::UnloadScene(scene);
    return 0;
}
