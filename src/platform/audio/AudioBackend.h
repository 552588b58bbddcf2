#pragma once
#include <memory>

#include "platform/core/Engine.h"

namespace sk {

// The sound output, plugged into the frame. Both backends advance the sources' state at the
// start of each frame; the OpenAL one also makes the sources heard after LateUpdate.
// Construct it after Engine::Init: it adds itself to the engine for its lifetime.
class AudioBackend : public EngineSystem {
public:
    AudioBackend();
    ~AudioBackend() override;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    void OnFrameBegin() override;

    virtual bool audible() const = 0;

    // Silent: state only (headless runs and tests).
    static std::unique_ptr<AudioBackend> CreateSilent();
    // OpenAL on the default device; null (with a log line) when no device opens.
    static std::unique_ptr<AudioBackend> CreateOpenAl();
    // OpenAL when a device opens, otherwise silent.
    static std::unique_ptr<AudioBackend> Create(bool wantSound);
};

}  // namespace sk
