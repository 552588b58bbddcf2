// Animation controllers (with their inline clips).
#include "FuzzSupport.h"
#include "platform/anim/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sk::fuzz::Init();
    sk::Debug::Capture quiet;
    sk::AnimatorController::Parse(sk::fuzz::Text(data, size), "fuzz.controller.json");
    return 0;
}
