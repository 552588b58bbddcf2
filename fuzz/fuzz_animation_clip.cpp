// Animation clip files.
#include "FuzzSupport.h"
#include "platform/anim/AnimationClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sk::fuzz::Init();
    sk::Debug::Capture quiet;
    sk::AnimationClip::LoadFile(sk::fuzz::WriteScratch("fuzz.clip.json", data, size));
    return 0;
}
