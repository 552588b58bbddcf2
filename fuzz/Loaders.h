#pragma once
// What each fuzz target feeds its input to; the regression test replays kept inputs through the
// same functions. The engine must be running (Engine::Init) and the log may be muted.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sk::fuzz {

using Loader = void (*)(const uint8_t* data, size_t size);

void Document(const uint8_t* data, size_t size);
void Config(const uint8_t* data, size_t size);
void DataCenter(const uint8_t* data, size_t size);
void JsonUtility(const uint8_t* data, size_t size);
void AnimatorController(const uint8_t* data, size_t size);
void AnimationClip(const uint8_t* data, size_t size);
void Material(const uint8_t* data, size_t size);
void Physics(const uint8_t* data, size_t size);
void Gltf(const uint8_t* data, size_t size);
void Png(const uint8_t* data, size_t size);
void Wav(const uint8_t* data, size_t size);
void Font(const uint8_t* data, size_t size);
void Prefs(const uint8_t* data, size_t size);

struct Target {
    const char* name;  // fuzz_<name>, and tests/fuzz/<name>/ for its kept inputs
    Loader load;
};
const std::vector<Target>& Targets();

// Where loaders that read from disk write their input: a directory of this process.
const std::string& Scratch();

}  // namespace sk::fuzz
