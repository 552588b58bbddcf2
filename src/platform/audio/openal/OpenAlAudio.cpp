/*
 * Makes the voices of the enabled audio sources heard through OpenAL. OnRender matches voices to
 * OpenAL sources by id: it creates sources for new voices, updates gain, pitch, looping and pause
 * on known ones, and deletes those whose voice is gone. BufferFor uploads a clip's samples once
 * and shares the buffer between voices. A null context_ means that no device opened, and OnRender
 * and the destructor then do nothing.
 */
#include "platform/audio/openal/OpenAlAudio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"

namespace sk {
namespace {

// With no sound card the ALSA back end writes a dozen lines straight to stderr while the device
// opens; the caller says what matters in one line of its own.
class QuietStderr {
public:
    QuietStderr() {
        // Flushed before each switch, so that buffered text goes to the target in force when it
        // was written. The redirection affects the whole process while this object lives.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        // dup2 made its own copy of the descriptor, so this one is no longer needed.
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

OpenAlAudio::OpenAlAudio() {
    // Lives until the constructor returns, so the early exits restore stderr as well.
    QuietStderr quiet;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return;
    }
    // Stored only once both exist and the context is current; a partial failure has already
    // released what it opened.
    device_ = device;
    context_ = context;
}

OpenAlAudio::~OpenAlAudio() {
    if (!context_) return;
    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source. The context is then released before it is destroyed, and the device closes last.
    for (auto& [id, p] : playing_) {
        alSourceStop(p.source);
        alDeleteSources(1, &p.source);
    }
    for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

// The cache is keyed by the clip's address, and its weak reference tells whether that address
// still belongs to the same clip. OpenAL copies the samples during the upload.
uint32_t OpenAlAudio::BufferFor(const std::shared_ptr<AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) {
        if (!it->second.clip.expired()) return it->second.buffer;
        alDeleteBuffers(1, &it->second.buffer);  // a gone clip's address, reused
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto& data = clip->data();
    alBufferData(buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                 static_cast<ALsizei>(data.size() * sizeof(int16_t)), clip->frequency());
    buffers_[clip.get()] = Buffer{clip, buffer};
    return buffer;
}

void OpenAlAudio::OnRender() {
    if (!context_) return;
    bool listening = AudioListener::anyActive();
    alListenerf(AL_GAIN, listening ? AudioListener::volume : 0.0f);
    if (!listening && !warnedNoListener_ && !AudioSource::all().empty()) {
        Debug::LogWarning("Audio: no AudioListener is enabled in the scene; nothing is heard");
        warnedNoListener_ = true;
    }
    // Marks each source as unclaimed; voices found below claim theirs, and the rest are deleted
    // after the loop.
    for (auto& [id, p] : playing_) p.seen = false;

    for (AudioSource* s : AudioSource::all()) {
        for (const AudioSource::Voice& v : s->voices()) {
            if (!v.clip || v.clip->samples() == 0) continue;
            auto [it, fresh] = playing_.try_emplace(v.id);
            Playing& p = it->second;
            p.seen = true;
            if (fresh) {
                alGenSources(1, &p.source);
                alSourcei(p.source, AL_BUFFER, static_cast<ALint>(BufferFor(v.clip)));
                // Placed at the listener's own position, so distance and direction do not alter
                // the sound.
                alSourcei(p.source, AL_SOURCE_RELATIVE, AL_TRUE);
                alSource3f(p.source, AL_POSITION, 0, 0, 0);
            }
            alSourcef(p.source, AL_GAIN, s->mute ? 0.0f : std::max(0.0f, s->volume * v.volumeScale));
            // OpenAL accepts only a pitch above zero, hence the lower bound.
            alSourcef(p.source, AL_PITCH, std::clamp(s->pitch, 0.01f, 4.0f));
            alSourcei(p.source, AL_LOOPING, v.main && s->loop ? AL_TRUE : AL_FALSE);
            // A waiting voice already has its source and buffer, but is not started until its
            // delay has run out.
            if (v.delay > 0) continue;
            ALint state = 0;
            alGetSourcei(p.source, AL_SOURCE_STATE, &state);
            bool held = s->paused() || AudioListener::pause;
            if (!p.started) {
                // The voice may already be past zero, for example when its delay ended partway
                // through the frame, so the source is moved to the same point.
                alSourcef(p.source, AL_SEC_OFFSET, v.position);
                if (!held) alSourcePlay(p.source);
                // A source that has played to its end is in neither state tested below, so it is
                // not started again while its voice awaits removal.
                p.started = true;
            } else if (held && state == AL_PLAYING) {
                alSourcePause(p.source);
            } else if (!held && state == AL_PAUSED) {
                alSourcePlay(p.source);
            }
        }
    }

    // Runs before the buffer sweep, so that finished sources no longer hold the buffers it
    // deletes.
    for (auto it = playing_.begin(); it != playing_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        alSourceStop(it->second.source);
        alDeleteSources(1, &it->second.source);
        it = playing_.erase(it);
    }
    // Clips no voice holds any more give their buffers back.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sk
