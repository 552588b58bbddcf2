// Material files.
#include "FuzzSupport.h"
#include "platform/render/Material.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sk::fuzz::Init();
    sk::Debug::Capture quiet;
    sk::Material::LoadFile(sk::fuzz::WriteScratch("fuzz.mat.json", data, size));
    return 0;
}
