/*
 * Plays the game's music and sounds through three audio sources on one object, used for music,
 * effects and weapons in that order. The short named methods at the end pick a clip with fixed
 * settings and hand it to PlaySfx or PlayArms, which check the sound switch before touching a
 * source. Awake claims the shared instance and Start then binds the sources; until then the play
 * calls return early because their source is empty. Update keeps the music's volume and mute in
 * step with the preferences.
 */
#include "player/AudioManager.h"

#include <vector>

#include "data/Accessibility.h"
#include "data/G.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/io/PlayerPrefs.h"

namespace sk {

SK_COMPONENT(AudioManager, Behaviour) {
    r.Field("tap", &AudioManager::tap);
    r.Field("pick", &AudioManager::pick);
    r.Field("tab", &AudioManager::tab);
    r.Field("ticking", &AudioManager::ticking);
    r.Field("darts", &AudioManager::darts);
    r.Field("dartsBullet", &AudioManager::dartsBullet);
    r.Field("boomb", &AudioManager::boomb);
    r.Field("boombBullet", &AudioManager::boombBullet);
    r.Field("flamethrower", &AudioManager::flamethrower);
    r.Field("pistol", &AudioManager::pistol);
    r.Field("spiderDeath", &AudioManager::spiderDeath);
    r.Field("victory", &AudioManager::victory);
    r.Field("fail", &AudioManager::fail);
    r.Field("arrow", &AudioManager::arrow);
    r.Field("rpg", &AudioManager::rpg);
    r.Method("Tap", &AudioManager::Tap);
    r.Method("PlayBgm", &AudioManager::PlayBgm);
    r.Method("PauseBgm", &AudioManager::PauseBgm);
    r.Method("StopSrcArms", &AudioManager::StopSrcArms);
}

namespace {

// An absent preference reads as 1, so sound is on until 0 is stored.
bool SoundOn() { return PlayerPrefs::GetInt(G::AUDIO, 1) != 0; }

}  // namespace

// The first one to wake keeps the role; a later one destroys its whole object, not just this
// component.
void AudioManager::Awake() {
    if (!instance) instance = this;
    else Destroy(gameObject());
}

void AudioManager::Start() {
    // A duplicate gets no sources and is not kept across scene loads.
    if (instance.get() != this) return;
    std::vector<AudioSource*> sources = GetComponents<AudioSource>();
    if (sources.size() < 3) {
        Debug::LogError(Concat(gameObject()->name(), ": AudioManager needs three AudioSource components "
                               "(music, effects, weapons), found ", static_cast<int>(sources.size())));
    }
    // Component order on the object decides the roles. With too few, those present are still bound
    // and the others stay null: two sources give music and effects but no weapon sounds.
    if (sources.size() > 0) srcBgm = sources[0];
    if (sources.size() > 1) srcSfx = sources[1];
    if (sources.size() > 2) srcArms = sources[2];
    DontDestroyOnLoad(gameObject());
}

// The music follows the player's music volume and is silent while the sound switch is off.
void AudioManager::Update() {
    if (instance.get() != this || !srcBgm) return;
    srcBgm->volume = Accessibility::MusicVolume();
    srcBgm->mute = !SoundOn();
}

void AudioManager::PlaySfx(std::shared_ptr<AudioClip> clip, float delay, float volumn) {
    if (!SoundOn() || !srcSfx) return;
    // PlayDelayed takes no clip, so it depends on the one assigned here; PlayOneShot is given the
    // clip directly.
    srcSfx->clip = clip;
    srcSfx->volume = volumn * Accessibility::SfxVolume();
    if (delay > 0) srcSfx->PlayDelayed(delay);
    else srcSfx->PlayOneShot(clip);
}

// With lenght true the call is dropped while the weapon source plays anything at all. With it
// false, only a request for the clip already looping is dropped: a second DartsBullet during its
// own loop is ignored, while a different clip goes through.
void AudioManager::PlayArms(std::shared_ptr<AudioClip> clip, bool loop, float delay, float volumn, float pitch,
                            bool lenght) {
    if (!SoundOn() || !srcArms) return;
    // A running looped or full-length weapon sound is not restarted.
    if (srcArms->isPlaying() && (lenght || (srcArms->loop && srcArms->clip == clip))) {
        Debug::Log("?????????");
        return;
    }
    srcArms->loop = loop;
    srcArms->clip = clip;
    srcArms->volume = volumn * Accessibility::SfxVolume();
    srcArms->pitch = pitch;
    if (delay > 0) srcArms->PlayDelayed(delay);
    else if (loop) srcArms->Play();
    else srcArms->PlayOneShot(clip);
}

// With the switch off, a request to play pauses instead, so callers need not check the preference.
void AudioManager::PlayBgm() {
    if (!srcBgm) return;
    if (SoundOn()) srcBgm->Play();
    else srcBgm->Pause();
}

void AudioManager::PauseBgm() {
    if (srcBgm) srcBgm->Pause();
}

void AudioManager::StopSrcArms() {
    if (srcArms) srcArms->Stop();
}

void AudioManager::Tap() { PlaySfx(tap, 0, 1); }
void AudioManager::Pick() { PlaySfx(pick, 0, 1); }
void AudioManager::Tick() { PlaySfx(ticking, 0, 1); }
void AudioManager::SpiderDeath() { PlaySfx(spiderDeath, 0, 1); }
void AudioManager::GameVictory() { PlaySfx(victory, 0, 1); }
void AudioManager::GameFail() { PlaySfx(fail, 0, 1); }
void AudioManager::Darts() { PlayArms(darts, false, 0, 1, 1, false); }
void AudioManager::Boomb() { PlayArms(boomb, false, 0, 1, 1, false); }
// The one weapon sound here that sets lenght, so repeated calls leave a playing sound alone. Its
// volume doubles the player's setting: 0.4 becomes 0.8.
void AudioManager::Flamethrower() { PlayArms(flamethrower, true, 0, 2, 1, true); }
void AudioManager::Pistol() { PlayArms(pistol, false, 0, 1, 1, false); }
void AudioManager::DartsBullet() { PlayArms(dartsBullet, true, 0, 1, 1, false); }
void AudioManager::BoombBullet() { PlayArms(boombBullet, true, 0, 0.5f, 1, false); }
void AudioManager::Arrow() { PlayArms(arrow, false, 0, 1, 1, false); }
void AudioManager::Rpg() { PlayArms(rpg, false, 0, 1, 1, false); }

}  // namespace sk
