// Pictures.
#include "FuzzSupport.h"
#include "platform/render/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sk::fuzz::Init();
    sk::Debug::Capture quiet;
    sk::Texture2D::LoadFile(sk::fuzz::WriteScratch("fuzz.png", data, size));
    return 0;
}
