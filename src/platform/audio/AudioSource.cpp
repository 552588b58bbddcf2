/*
 * Keeps the playback state of audio sources as lists of voices. Play and PlayOneShot add voices
 * through StartVoice, AdvanceAll moves the voices of enabled sources forward and drops the
 * finished ones, and a backend reads the result through all() and voices(). Nothing here touches a
 * sound device.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"

namespace sk {

SK_COMPONENT(AudioSource, Behaviour) {
    r.Field("clip", &AudioSource::clip);
    r.Field("volume", &AudioSource::volume);
    r.Field("pitch", &AudioSource::pitch);
    r.Field("loop", &AudioSource::loop);
    r.Field("mute", &AudioSource::mute);
    r.Field("playOnAwake", &AudioSource::playOnAwake);
}

namespace {
std::vector<AudioSource*>& Enabled() {
    static std::vector<AudioSource*> list;
    return list;
}
// One counter serves all sources, so an id identifies a voice across the whole program and a
// backend can use it as a key.
uint64_t nextVoiceId = 1;
}  // namespace

const std::vector<AudioSource*>& AudioSource::all() { return Enabled(); }

void AudioSource::OnEnable() {
    Enabled().push_back(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

AudioSource::~AudioSource() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void AudioSource::StartVoice(std::shared_ptr<AudioClip> c, float delay, float volumeScale, bool main) {
    Voice v;
    v.id = nextVoiceId++;
    v.clip = std::move(c);
    v.delay = delay;
    v.volumeScale = volumeScale;
    v.main = main;
    voices_.push_back(std::move(v));
}

void AudioSource::Play() { PlayDelayed(0); }

// Replaces the old main voice, so there is at most one. The new voice has a new id, which makes a
// backend treat a restart as a new sound. Clearing the pause also releases paused one-shots, and
// without a clip the main sound simply ends.
void AudioSource::PlayDelayed(float seconds) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.main; }), voices_.end());
    paused_ = false;
    if (clip) StartVoice(clip, std::max(0.0f, seconds), 1, true);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Debug::LogWarning(Concat("AudioSource on \"", gameObject()->name(), "\": PlayOneShot without a clip"));
        return;
    }
    StartVoice(std::move(oneShot), 0, volumeScale, false);
}

void AudioSource::Pause() { paused_ = true; }
void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
    voices_.clear();
    paused_ = false;
}

// Waiting voices and one-shots count too, not just the main clip.
bool AudioSource::isPlaying() const { return !paused_ && !voices_.empty(); }

float AudioSource::time() const {
    for (const Voice& v : voices_)
        if (v.main) return v.position;
    return 0;
}

void AudioSource::Advance(float dt) {
    if (paused_ || dt <= 0) return;
    // A negative pitch counts as zero: the voice stands still instead of running backwards.
    float rate = std::max(0.0f, pitch);
    for (Voice& v : voices_) {
        float step = dt;
        if (v.delay > 0) {
            v.delay -= step;
            if (v.delay > 0) continue;
            // With 0.01 s left to wait and a 0.016 s frame, the delay falls to -0.006, so the
            // voice plays for 0.006 s of this frame.
            step = -v.delay;  // the part of the frame after the wait
            v.delay = 0;
        }
        v.position += step * rate;
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [&](Voice& v) {
                                     if (v.delay > 0) return false;
                                     float length = v.clip ? v.clip->length() : 0;
                                     if (v.main && loop && length > 0) {
                                         // Keeps the overshoot: a 2 s clip at 2.1 continues from
                                         // 0.1. One-shots never loop, and a clip of zero length
                                         // falls through and is removed even with loop set.
                                         v.position = std::fmod(v.position, length);
                                         return false;
                                     }
                                     return v.position >= length;
                                 }),
                  voices_.end());
}

void AudioSource::AdvanceAll(float dt) {
    // Iterates over a copy, so the walk does not depend on the shared list staying unchanged.
    auto sources = Enabled();
    for (AudioSource* s : sources) s->Advance(dt);
}

}  // namespace sk
