// The layer collision settings, physics.json.
#include "FuzzSupport.h"
#include "platform/physics/Physics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sk::fuzz::Init();
    sk::Debug::Capture quiet;
    sk::Physics::LoadLayerCollisionMatrix(sk::fuzz::Text(data, size), "physics.json");
    return 0;
}
