#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "platform/audio/AudioBackend.h"

namespace sk {

class AudioClip;

// Sound through OpenAL on the default device. Each voice of each source gets an OpenAL source,
// started when its wait is over and dropped when the source's state no longer has it.
class OpenAlAudio final : public AudioBackend {
public:
    OpenAlAudio();
    ~OpenAlAudio() override;

    bool audible() const override { return context_ != nullptr; }
    void OnRender() override;

private:
    struct Playing {
        uint32_t source = 0;
        bool started = false;
        bool seen = false;
    };
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        uint32_t buffer = 0;
    };
    uint32_t BufferFor(const std::shared_ptr<AudioClip>& clip);

    void* device_ = nullptr;
    void* context_ = nullptr;
    std::map<uint64_t, Playing> playing_;
    std::map<const AudioClip*, Buffer> buffers_;
    bool warnedNoListener_ = false;
};

}  // namespace sk
