/*
 * Defines the libFuzzer entry point as a macro, so that a target is a source file with one line of
 * code. The first input starts the engine; later inputs reuse it and go straight to the chosen
 * loader.
 */
#pragma once
// The body of every fuzz target: one engine for the process, the log muted, one loader.
#include <cstdlib>

#include "Loaders.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/io/Resources.h"

// The argument is pasted after sk::fuzz::, so it must be a bare function name such as Png. A
// static initialised by a lambda makes the set-up run once.
#define SKITTER_FUZZ_TARGET(loader)                                               \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {     \
        static const bool ready = [] {                                            \
            sk::Debug::SetEcho(false);                                            \
            sk::Engine::Init();                                                   \
            std::atexit([] { sk::Engine::Shutdown(); });                          \
            sk::Resources::SetRoot(SKITTER_SOURCE_DIR "/assets");                 \
            return true;                                                          \
        }();                                                                      \
        (void)ready;                                                              \
        sk::Debug::Capture quiet;                                                 \
        sk::fuzz::loader(data, size);                                             \
        return 0;                                                                 \
    }
