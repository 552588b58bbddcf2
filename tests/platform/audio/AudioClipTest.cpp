/*
 * Checks how sound clips are decoded from WAV and Ogg Vorbis bytes and how bad input is refused.
 * Most WAV input is built in memory, field by field, so a test can spoil one property and leave
 * the rest valid. The shipped tap sound serves as the reference for its Ogg version. Failures are
 * counted through a Debug::Capture, which has to exist before the decoding call whose errors it
 * should see.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/io/Resources.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

class AudioClipTest : public test::EngineFixture {};

// Writes the lowest byte first, as RIFF requires: Le(22050, 4) gives the bytes 22 56 00 00 in hex.
std::string Le(uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
}

// A WAV file: `frames` frames of PCM, with the data chunk's size field as given (or exact).
std::string Wav(int channels, int bits, int rate, int frames, int format = 1, long dataSizeField = -1) {
    // These fields add up to the 16 bytes declared for the "fmt " chunk below.
    std::string fmt = Le(format, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * channels * bits / 8, 4) +
                      Le(channels * bits / 8, 2) + Le(bits, 2);
    std::string data(static_cast<size_t>(frames * channels * bits / 8), '\x01');
    uint32_t size = dataSizeField < 0 ? static_cast<uint32_t>(data.size()) : static_cast<uint32_t>(dataSizeField);
    // The LIST chunk makes the reader skip one it does not need. Its length of 3 is odd, so a
    // padding byte follows that the size does not count.
    std::string body = "WAVE" + std::string("fmt ") + Le(16, 4) + fmt + "LIST" + Le(3, 4) + "abc" + std::string(1, '\0') +
                       "data" + Le(size, 4) + data;
    return "RIFF" + Le(static_cast<uint32_t>(body.size()), 4) + body;
}

TEST_F(AudioClipTest, ReadsPcmWav) {
    auto mono = AudioClip::FromWav(Wav(1, 16, 22050, 11025), "mono");
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->channels(), 1);
    EXPECT_EQ(mono->frequency(), 22050);
    EXPECT_EQ(mono->samples(), 11025);
    EXPECT_FLOAT_EQ(mono->length(), 0.5f);

    auto stereo = AudioClip::FromWav(Wav(2, 16, 44100, 4410), "stereo");
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_EQ(stereo->samples(), 4410);
    // samples() counts per channel while data() holds both interleaved channels: 4410 * 2 = 8820.
    EXPECT_EQ(stereo->data().size(), 8820u);

    // The shipped sounds load through the resource store.
    auto tap = Resources::Load<AudioClip>("Sounds/tap");
    ASSERT_TRUE(tap);
    EXPECT_GT(tap->length(), 0);
}

// The browser's package carries a sound as Ogg Vorbis where that is smaller: the same sound.
TEST_F(AudioClipTest, ReadsOggVorbis) {
    auto bytes = Resources::ReadFile(std::string(SKITTER_SOURCE_DIR) + "/tests/fixtures/audio/tap.ogg");
    ASSERT_TRUE(bytes);
    auto ogg = AudioClip::FromOgg(*bytes, "tap");
    auto wav = Resources::Load<AudioClip>("Sounds/tap");
    ASSERT_TRUE(ogg && wav);
    EXPECT_EQ(ogg->channels(), wav->channels());
    EXPECT_EQ(ogg->frequency(), wav->frequency());
    EXPECT_NEAR(ogg->length(), wav->length(), 0.01f);

    // One capture spans both refusals, so two errors means one for each.
    Debug::Capture capture;
    EXPECT_FALSE(AudioClip::FromOgg("OggS but nothing after", "bad"));
    EXPECT_FALSE(AudioClip::FromOgg(bytes->substr(0, 200), "cut"));
    EXPECT_EQ(capture.errors().size(), 2u);
}

TEST_F(AudioClipTest, RefusesWhatItCannotPlay) {
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not RIFF", "hello, this is not a sound file"},
        {"8-bit", Wav(1, 8, 8000, 100)},
        {"not PCM", Wav(1, 16, 8000, 100, 3)},
        {"5 channels", Wav(5, 16, 8000, 100)},
        {"empty", std::string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture per case keeps the error counts from adding up.
        Debug::Capture capture;
        EXPECT_FALSE(AudioClip::FromWav(c.bytes, "bad"));
        EXPECT_EQ(capture.errors().size(), 1u);
    }
}

TEST_F(AudioClipTest, TruncatedDataPlaysWhatIsThere) {
    Debug::Capture capture;
    // The size field claims 1,000,000 bytes but only 200 follow, which at two bytes a sample makes
    // 100 samples.
    auto clip = AudioClip::FromWav(Wav(1, 16, 8000, 100, 1, 1000000), "cut");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 100);
    EXPECT_TRUE(capture.Contains("ends inside the sound data"));
}

}  // namespace
}  // namespace sk
