/*
 * Checks which of the audio manager's three sources sounds, pauses or stays silent after each
 * call. Taps are read from srcSfx, weapon sounds from srcArms and music from srcBgm, mostly by
 * counting the voices a source holds. The fixture loads four clips and builds one manager, which
 * the tests drive directly.
 */
#include "player/AudioManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "support/SceneFixture.h"

namespace sk::test {
namespace {

class AudioManagerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The pointer is static and can outlast a test; a manager that finds another one
        // registered removes itself, as the last test shows.
        AudioManager::instance = nullptr;
        audio = MakeManager("Audio");
        // A missing clip fails here by name, and a fatal failure in SetUp keeps the test body from
        // running.
        for (const char* name : {"tap", "flamethrower", "boomb", "boombBullet"})
            ASSERT_TRUE(Resources::Load<AudioClip>(std::string("Sounds/") + name)) << name;
        audio->tap = Resources::Load<AudioClip>("Sounds/tap");
        audio->flamethrower = Resources::Load<AudioClip>("Sounds/flamethrower");
        audio->boomb = Resources::Load<AudioClip>("Sounds/boomb");
        audio->boombBullet = Resources::Load<AudioClip>("Sounds/boombBullet");
        Step();
    }
    static AudioManager* MakeManager(const char* name) {
        GameObject* holder = GameObject::Create(name);
        // The sources are in place before the manager is added, and none starts by itself, so
        // voice counts begin at zero.
        for (int i = 0; i < 3; ++i) holder->AddComponent<AudioSource>()->playOnAwake = false;
        return holder->AddComponent<AudioManager>();
    }

    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, SoundSwitchedOffPlaysNothingButStillPausesTheMusic) {
    PlayerPrefs::SetInt("Audio", 0);
    // The music is started on the source itself, past the manager, so that PlayBgm has something
    // to pause.
    audio->srcBgm->Play();
    audio->Tap();
    audio->Flamethrower();
    audio->PlayBgm();
    EXPECT_TRUE(audio->srcSfx->voices().empty());
    EXPECT_FALSE(audio->srcArms->isPlaying());
    EXPECT_TRUE(audio->srcBgm->paused());
}

TEST_F(AudioManagerTest, TapsOverlapAndARunningLoopIsNotRestarted) {
    audio->Tap();
    audio->Tap();
    EXPECT_EQ(audio->srcSfx->voices().size(), 2u);

    Debug::Capture log;
    audio->Flamethrower();
    // Ten frames move the playback time on, so a restart by the second call would show as a
    // smaller time.
    Step(10);
    float into = audio->srcArms->time();
    audio->Flamethrower();
    EXPECT_TRUE(log.Contains("?????????"));
    EXPECT_FLOAT_EQ(audio->srcArms->time(), into);
    audio->StopSrcArms();
    EXPECT_FALSE(audio->srcArms->isPlaying());
}

TEST_F(AudioManagerTest, AnExplosionReplacesTheBombsLoop) {
    audio->PlayArms(audio->boombBullet, true, 0, 0.5f, 1, false);
    audio->Boomb();
    EXPECT_FALSE(audio->srcArms->loop);
    EXPECT_EQ(audio->srcArms->clip, audio->boomb);
    // Counts by clip because srcArms can hold the explosion and the fading loop at the same time.
    auto voicesOf = [&](const std::shared_ptr<AudioClip>& clip) {
        int n = 0;
        for (const AudioSource::Voice& v : audio->srcArms->voices()) n += v.clip == clip;
        return n;
    };
    EXPECT_EQ(voicesOf(audio->boomb), 1) << "the explosion is heard";
    // The loop is no longer looped: once its clip has run out, it is gone.
    StepSeconds(audio->boombBullet->length() + 0.1f);
    EXPECT_EQ(voicesOf(audio->boombBullet), 0);
}

TEST_F(AudioManagerTest, ASecondManagerRemovesItself) {
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle after the
    // step.
    Ref<AudioManager> second = MakeManager("Audio2");
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(AudioManager::instance.get(), audio);
}

}  // namespace
}  // namespace sk::test
