/*
 * Chooses the sound output and ties it to the engine. Construction and destruction add and remove
 * the backend as an engine system, and each frame's start advances the audio sources, so playback
 * state moves on even when nothing is audible.
 */
#include "platform/audio/AudioBackend.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/openal/OpenAlAudio.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace sk {

namespace {
class SilentAudio final : public AudioBackend {
public:
    bool audible() const override { return false; }
};
}  // namespace

AudioBackend::AudioBackend() { Engine::AddSystem(this); }
AudioBackend::~AudioBackend() { Engine::RemoveSystem(this); }

void AudioBackend::OnFrameBegin() { AudioSource::AdvanceAll(Time::deltaTime()); }

std::unique_ptr<AudioBackend> AudioBackend::CreateSilent() { return std::make_unique<SilentAudio>(); }

std::unique_ptr<AudioBackend> AudioBackend::CreateOpenAl() {
    auto backend = std::make_unique<OpenAlAudio>();
    // Returning null destroys the backend just built, and its base destructor takes it out of the
    // engine again.
    if (!backend->audible()) return nullptr;
    return backend;
}

std::unique_ptr<AudioBackend> AudioBackend::Create(bool wantSound) {
    if (wantSound) {
        if (auto backend = CreateOpenAl()) return backend;
        Debug::LogWarning("Audio: no sound device opened; playing silently");
    }
    return CreateSilent();
}

}  // namespace sk
