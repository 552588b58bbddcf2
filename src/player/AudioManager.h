/*
 * Declares the sound player: clips filled through registered fields, three sources bound at Start,
 * and named methods that each play one sound through PlaySfx or PlayArms.
 */
#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sk {

class AudioClip;
class AudioSource;

// The one sound player. Every play honours the preference "Audio" (0 = off) at the call.
class AudioManager : public Behaviour {
public:
    // Empty until the first AudioManager wakes, so users such as Hand and Player test it for null.
    static inline Ref<AudioManager> instance;

    std::shared_ptr<AudioClip> tap;
    std::shared_ptr<AudioClip> pick;
    std::shared_ptr<AudioClip> tab;          // never played
    std::shared_ptr<AudioClip> ticking;
    std::shared_ptr<AudioClip> darts;
    std::shared_ptr<AudioClip> dartsBullet;
    std::shared_ptr<AudioClip> boomb;
    std::shared_ptr<AudioClip> boombBullet;
    std::shared_ptr<AudioClip> flamethrower;
    std::shared_ptr<AudioClip> pistol;
    std::shared_ptr<AudioClip> spiderDeath;
    std::shared_ptr<AudioClip> victory;
    std::shared_ptr<AudioClip> fail;
    std::shared_ptr<AudioClip> arrow;
    std::shared_ptr<AudioClip> rpg;
    Ref<AudioSource> srcBgm;   // music
    Ref<AudioSource> srcSfx;   // interface and event effects
    Ref<AudioSource> srcArms;  // weapon sounds

    void Awake() override;
    void Start() override;
    void Update() override;

    // A delay of zero or less plays at once; volumn is a factor on the player's effects volume,
    // not a final level.
    void PlaySfx(std::shared_ptr<AudioClip> clip, float delay, float volumn);
    // loop repeats the clip; lenght makes the call give way to whatever weapon sound is still
    // playing.
    void PlayArms(std::shared_ptr<AudioClip> clip, bool loop, float delay, float volumn, float pitch,
                  bool lenght);
    void PlayBgm();
    void PauseBgm();
    void StopSrcArms();

    void Tap();
    void Pick();
    void Tick();
    void SpiderDeath();
    void GameVictory();
    void GameFail();
    void Darts();
    void Boomb();
    void Flamethrower();
    void Pistol();
    void DartsBullet();
    void BoombBullet();
    void Arrow();
    void Rpg();
};

}  // namespace sk
