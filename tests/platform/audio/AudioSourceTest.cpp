/*
 * Plays two short clips through an AudioSource on a silent backend and moves game time forward by
 * hand, so that playing, looping, delays, pauses and overlapping one-shots can be checked at exact
 * moments. The fixture makes the backend, the source and the clips for each test. The tests then
 * read isPlaying, time and the list of voices after a step, mostly just before and just after a
 * sound should end.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

class AudioSourceTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        audio = AudioBackend::CreateSilent();
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        second = AudioClip::Create("second", 1000, 1, std::vector<int16_t>(1000));  // 1 s
        // The data is interleaved: 2000 values are 1000 frames of 2 channels, and at 2000 frames a
        // second that lasts 0.5 s.
        half = AudioClip::Create("half", 2000, 2, std::vector<int16_t>(2000));      // 0.5 s stereo
    }
    void TearDown() override {
        // The backend goes before the engine is torn down, the reverse of the order in SetUp.
        audio.reset();
        EngineFixture::TearDown();
    }
    std::unique_ptr<AudioBackend> audio;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> second, half;
};

TEST_F(AudioSourceTest, ClipPlaysForItsLengthOfGameTime) {
    source->clip = second;
    source->Play();
    StepSeconds(0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    // The total of 1.05 s lies just past the clip's 1 s end, where time() goes back to 0.
    StepSeconds(0.55f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, LoopingSourceKeepsPlayingUntilStopped) {
    source->clip = half;
    source->loop = true;
    source->Play();
    // 3.2 s is six full passes of the 0.5 s clip and 0.2 s of the seventh. time() counts within
    // the current pass, so it stays below the clip's length.
    StepSeconds(3.2f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), half->length());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndOnTheirOwn) {
    source->clip = second;
    source->loop = true;
    source->Play();
    source->PlayOneShot(half);
    StepSeconds(0.25f);
    source->PlayOneShot(half, 0.5f);
    ASSERT_EQ(source->voices().size(), 3u);
    source->Play();  // restarts the main clip, leaves the one-shots
    EXPECT_EQ(source->voices().size(), 3u);
    // At 0.6 s the first one-shot, begun at 0, ended at 0.5, while the second, begun at 0.25,
    // lasts until 0.75. The next step reaches 0.85 and leaves the looping main voice.
    StepSeconds(0.35f);  // the first one-shot is over, the second is not
    EXPECT_EQ(source->voices().size(), 2u);
    StepSeconds(0.25f);
    ASSERT_EQ(source->voices().size(), 1u);
    EXPECT_TRUE(source->voices()[0].main);

    // Without a main clip, one-shots alone make the source play; Stop ends them.
    source->Stop();
    source->PlayOneShot(second);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DelayedPlayWaitsThenPlays) {
    source->clip = half;
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying());  // scheduled counts as playing
    StepSeconds(0.25f);
    EXPECT_EQ(source->time(), 0);
    StepSeconds(0.5f);
    // 0.75 s since the call, less the delay of 0.5 s, leaves 0.25 s played. The step after it
    // reaches 1.05 s, past the end at 1.0 s.
    EXPECT_NEAR(source->time(), 0.25f, 0.02f);
    StepSeconds(0.3f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsAndDisablingStops) {
    source->clip = second;
    source->Play();
    StepSeconds(0.25f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Longer than the whole clip, so a voice that ran on during the pause would be over by now.
    StepSeconds(2);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 0.02f);

    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Enabled again with play-on-awake, it starts its clip over.
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
}

}  // namespace
}  // namespace sk
