#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"

namespace sk {

class AudioClip;

// Plays clips. The state below is the source's truth for every backend: it advances with game
// time at the start of each frame, so a clip ends (isPlaying() false) once its length has passed,
// and a looping source keeps playing. The sound backend only follows it.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;  // taken by the next Play
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    void OnEnable() override;
    void OnDisable() override;
    ~AudioSource() override;

    void Play();                      // `clip` from the start
    void PlayDelayed(float seconds);  // counts as playing while it waits
    // An overlapping play of `clip` at volume x volumeScale. Play of the main clip leaves
    // one-shots alone; Pause, UnPause and Stop act on them too.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;
    float time() const;  // seconds into the main clip

    // One playing sound of this source: the main clip or a one-shot.
    struct Voice {
        uint64_t id = 0;
        std::shared_ptr<AudioClip> clip;
        float position = 0;  // seconds
        float delay = 0;     // seconds left before it starts
        float volumeScale = 1;
        bool main = false;
    };
    const std::vector<Voice>& voices() const { return voices_; }
    bool paused() const { return paused_; }

    // Engine side: advances every enabled source by `dt` seconds of game time.
    static void AdvanceAll(float dt);
    static const std::vector<AudioSource*>& all();

private:
    void Advance(float dt);
    void StartVoice(std::shared_ptr<AudioClip> clip, float delay, float volumeScale, bool main);

    std::vector<Voice> voices_;
    bool paused_ = false;
};

}  // namespace sk
