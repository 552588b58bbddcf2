#pragma once
// Shared set-up of the fuzz targets: a muted log, one engine, and a scratch asset root.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/io/Resources.h"

namespace sk::fuzz {

inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// Once per process: the engine running, the shipped assets as the root, the log muted.
inline void Init() {
    static bool done = [] {
        Debug::SetEcho(false);
        Engine::Init();
        Resources::SetRoot(SKITTER_SOURCE_DIR "/assets");
        return true;
    }();
    (void)done;
}

// A directory of this process for inputs that loaders read from disk.
inline const std::string& Scratch() {
    static const std::string dir = [] {
        std::string d = (std::filesystem::temp_directory_path() / ("skitter-fuzz-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

inline std::string WriteScratch(const std::string& name, const uint8_t* data, size_t size) {
    std::string path = Scratch() + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

}  // namespace sk::fuzz
