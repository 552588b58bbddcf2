// Sounds.
#include "FuzzSupport.h"
#include "platform/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sk::fuzz::Init();
    sk::Debug::Capture quiet;
    sk::AudioClip::FromWav(sk::fuzz::Text(data, size), "fuzz.wav");
    return 0;
}
